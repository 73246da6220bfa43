/*
 * Drives the new-vehicle tab as one chain. GetNCFiltered fills the make list gNCMarka from the
 * filter texts. GetNCModelFromMarka fills gNCModel with the selected make's models. GetPriceFromNC
 * fills the three labels from the selected model row. The click, key-up and filter-change
 * reactions rerun this chain from their own step, and gNCModelClick adds the row's group to
 * lModel. State lives in the two grids, the labels and the shared FilterControls. The KeyPress and
 * DrawCell handlers are const and only return what the view should do.
 */
#include "new_cars_form.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "nc_model_list.h"

namespace cenoskop {

namespace {

// Rows the model list is given before it is emptied and filled.
constexpr int kPreparedModelRows = 800;

// The heading of gNCModel in the interface language. The list fill and Retranslate both use it, so
// they always write the same caption.
const std::string& modelCaption() {
    return uiText("Valuation", "Модель ТС");
}

}  // namespace

NewCarsForm::NewCarsForm(DataStore& dataStore, FilterControls& filterControls)
    : store(dataStore), filters(filterControls) {
    // As designed: one fixed heading row with row 1 selected below it.
    gNCMarka.setFixedRows(1);
    gNCModel.setFixedRows(1);
    lModel.color = kNavy;
    lModel.bold = true;
    lPrice.color = 0x800000;  // maroon
    lPrice.bold = true;
    e_SupplierInfo.color = kNavy;
    e_SupplierInfo.bold = true;
    e_SupplierInfo.showHint = true;

    // The grids are members, so their callbacks end with the form. Only the filter boxes'
    // callbacks, which FilterControls holds, are cleared in the destructor.
    gNCMarka.onClick = [this] { gNCMarkaClick(); };
    gNCModel.onClick = [this] { gNCModelClick(); };
    filters.e_FilterMarka2.onChange = [this] { e_FilterMarka2Change(); };
    filters.e_FilterModel2.onChange = [this] { e_FilterModel2Change(); };
}

NewCarsForm::~NewCarsForm() {
    // The filter boxes may outlive this form; leave them without a reaction into it.
    filters.e_FilterMarka2.onChange = nullptr;
    filters.e_FilterModel2.onChange = nullptr;
}

// The order matters. The model list reads the make that GetNCFiltered left selected, and the
// labels read the model row that GetNCModelFromMarka left selected.
void NewCarsForm::CreateNewCarsLists() {
    GetNCFiltered();
    TraceLog("GetNC");
    GetNCModelFromMarka();
    TraceLog("GetNCModelFromMarka");
    GetPriceFromNC();
    TraceLog("GetPriceFromNC");
}

void NewCarsForm::GetNCFiltered() {
    // The lambda fills gNCMarka for one make and model reading. It tells readFilterTexts whether
    // that reading matched anything, meaning at least one row below the heading.
    filters.newReading = readFilterTexts(filters.e_FilterMarka2.text, filters.e_FilterModel2.text,
                                         [this](const std::string& make, const std::string& model) {
                                             GetNC(store, make, model, gNCMarka);
                                             return gNCMarka.rowCount() > 1;
                                         });
    filters.L_LayoutNote2.caption = filters.newReading.note;
}

void NewCarsForm::GetNCModelFromMarka() {
    TraceLog("procedure GetNCModelFromMarka;");
    const std::string make = gNCMarka.cell(0, gNCMarka.selectedRow());
    const std::vector<NCModelRow> rows =
        ListNCModels(store.NCData, make,
                     modelFilterText(filters.newReading, filters.e_FilterMarka2.text,
                                     filters.e_FilterModel2.text));
    const int n = static_cast<int>(rows.size());
    // A make with more models than the prepared rows still lists every one.
    gNCModel.setRowCount(std::max({kPreparedModelRows, gNCModel.rowCount(), n + 1}));
    gNCModel.clearCells();
    // The first row's height is the list's default: a split description anywhere sets it.
    gNCModel.setDefaultRowHeight(rows.empty() ? kNCRowHeight : rows.front().height);
    gNCModel.setCell(0, 0, modelCaption());
    for (int i = 0; i < n; ++i) {
        const NCModelRow& m = rows[static_cast<size_t>(i)];
        // Model i goes to grid row i + 1 under the heading. Cell 0 keeps the description in its
        // stored split form, which GetPriceFromNC rejoins for lModel.
        gNCModel.setCell(0, i + 1, m.text);
        gNCModel.setCell(1, i + 1, std::string(m.price));
        gNCModel.setCell(2, i + 1, std::string(m.currency));
        gNCModel.setCell(3, i + 1, std::string(m.supplierCode));
        gNCModel.setRowHeight(i + 1, m.height);
    }
    // Trims to the heading plus the models, e.g. 5 models give 6 rows; the fixed row is set again
    // only when a model row lies below the heading.
    gNCModel.setRowCount(n + 1);
    if (gNCModel.rowCount() > 1) gNCModel.setFixedRows(1);
    // The heading stays one line high even when a split description made the default row height
    // kNCSplitRowHeight.
    gNCModel.setRowHeight(0, kNCRowHeight);
}

std::string NewCarsForm::GetPriceFromNC() {
    TraceLog("procedure GetPriceFromNC;");
    // With row 0 selected, the heading caption itself is passed as the description.
    const int row = gNCModel.selectedRow();
    const NCPriceLabels labels = NCPriceLabelsOf(gNCModel.cell(0, row), gNCModel.cell(1, row),
                                                 gNCModel.cell(2, row), gNCModel.cell(3, row));
    lModel.caption = labels.lModel;
    lPrice.caption = labels.lPrice;
    e_SupplierInfo.caption = labels.e_SupplierInfo;
    e_SupplierInfo.hint = labels.supplier;
    // Only a priced row sizes e_SupplierInfo, e.g. 597 - 16 = 581 wide. An unpriced row leaves the
    // size from the last priced one.
    if (labels.priced) {
        e_SupplierInfoWidth = Panel2Width - 16;
        e_SupplierInfoHeight = 37;
    }
    return labels.lModel;
}

void NewCarsForm::Retranslate() {
    // Each caption is rewritten only when it is already non-empty, so a list or label never filled
    // stays empty in the new language.
    if (!filters.newReading.note.empty()) {
        filters.newReading.note = layoutNote(filters.newReading);
        filters.L_LayoutNote2.caption = filters.newReading.note;
    }
    if (!gNCMarka.cell(0, 0).empty()) gNCMarka.setCell(0, 0, uiText("Valuation", "Марка ТС"));
    if (!gNCModel.cell(0, 0).empty()) gNCModel.setCell(0, 0, modelCaption());
    // With the heading selected, lModel shows the heading caption, which has just changed
    // language.
    if (gNCModel.selectedRow() == 0 && !lModel.caption.empty()) {
        lModel.caption = RejoinNCDescription(gNCModel.cell(0, 0));
    }
    if (!e_SupplierInfo.caption.empty()) {
        // The hint holds the supplier's name alone, so only the prefix needs translating.
        e_SupplierInfo.caption = NCSupplierPrefix() + e_SupplierInfo.hint;
    }
}

void NewCarsForm::gNCModelClick() {
    const std::string description = GetPriceFromNC();
    const std::string group =
        NCModelGroup(gNCModel.selectedRow(), gNCMarka.cell(0, gNCMarka.selectedRow()),
                     [this](int r) -> const std::string& { return gNCModel.cell(0, r); });
    // Overwrites the description that GetPriceFromNC wrote with the group in front, e.g. group
    // "Седаны" and description "X" give "Седаны X".
    lModel.caption = group + " " + description;
}

void NewCarsForm::gNCMarkaClick() {
    // GetNC's re-selection of the previous make reaches here with this flag on; the model list
    // then stays as it is.
    if (store.RestoringSelection) return;
    GetNCModelFromMarka();
    // The selection may already run gNCModelClick when the row changes; the call below still
    // refreshes the labels when row 1 was already selected.
    if (gNCModel.rowCount() > 1) gNCModel.selectRow(1);
    gNCModelClick();
}

std::string_view focusName(NCFocus control) {
    // Listed in the order of NCFocus's enumerators.
    static constexpr std::array<std::string_view, 4> names = {"e_FilterMarka2", "e_FilterModel2",
                                                              "gNCMarka", "gNCModel"};
    return focusNameIn(control, names);
}

std::optional<NCFocus> NewCarsForm::e_FilterMarka2KeyPress(char key) const {
    // Enter in a filter box moves to its list; the two list handlers below lead back to the boxes.
    return focusOnEnter(key, NCFocus::gNCMarka);
}

std::optional<NCFocus> NewCarsForm::e_FilterModel2KeyPress(char key) const {
    return focusOnEnter(key, NCFocus::gNCModel);
}

std::optional<NCFocus> NewCarsForm::gNCMarkaKeyPress(char key) const {
    return focusOnEnter(key, NCFocus::e_FilterMarka2);
}

std::optional<NCFocus> NewCarsForm::gNCModelKeyPress(char key) const {
    return focusOnEnter(key, NCFocus::e_FilterModel2);
}

void NewCarsForm::e_FilterMarka2Change() {
    // The filter highlight is updated first. The refilter and the rebuild of the models for
    // whichever make ends up selected come after it.
    HighlightActiveFilters(filters);
    GetNCFiltered();
    if (gNCMarka.rowCount() > 1) gNCMarka.setFixedRows(1);
    gNCMarkaClick();
}

void NewCarsForm::b_Clear2Click() {
    // Each text set from code runs its change reaction only if it changes, so clearing both filled
    // boxes rebuilds the lists twice.
    filters.e_FilterMarka2.setText("");
    filters.e_FilterModel2.setText("");
}

NCModelCellPaint NewCarsForm::gNCModelDrawCell(int column, int row, int fontCharHeight,
                                               bool selected) const {
    // Written once for every cell painted, so the trace grows with each repaint.
    TraceLog("procedure gNCModelDrawCell");
    return paintNCModelCell(gNCModel.cell(column, row), fontCharHeight, selected);
}

}  // namespace cenoskop
