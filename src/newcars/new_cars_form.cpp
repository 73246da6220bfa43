#include "new_cars_form.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "suppliers.h"

namespace cenoskop {

namespace {

// Rows the model list is given before it is emptied and filled.
constexpr int kPreparedModelRows = 800;
constexpr int kRowHeight = 18;
constexpr int kSplitRowHeight = 30;
constexpr char kEnter = 13;

const std::string& modelCaption() {
    return uiText("Valuation", "Модель ТС");
}

const std::string& supplierPrefix() {
    return uiText("NewCars", "Поставщик информации: ");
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

void NewCarsForm::CreateNewCarsLists() {
    GetNCFiltered();
    TraceLog("GetNC");
    GetNCModelFromMarka();
    TraceLog("GetNCModelFromMarka");
    GetPriceFromNC();
    TraceLog("GetPriceFromNC");
}

void NewCarsForm::GetNCFiltered() {
    filters.newReading = readFilterTexts(filters.e_FilterMarka2.text, filters.e_FilterModel2.text,
                                         [this](const std::string& make, const std::string& model) {
                                             GetNC(store, make, model, gNCMarka);
                                             return gNCMarka.rowCount() > 1;
                                         });
    filters.L_LayoutNote2.caption = filters.newReading.note;
}

void NewCarsForm::GetNCModelFromMarka() {
    TraceLog("procedure GetNCModelFromMarka;");
    gNCModel.setRowCount(std::max(kPreparedModelRows, gNCModel.rowCount()));
    gNCModel.clearCells();
    gNCModel.setDefaultRowHeight(kRowHeight);

    const std::string make = gNCMarka.cell(0, gNCMarka.selectedRow());
    gNCModel.setCell(0, 0, modelCaption());
    const std::string modelFilter = upperCase(modelFilterText(
        filters.newReading, filters.e_FilterMarka2.text, filters.e_FilterModel2.text));
    const Table& nc = store.NCData;
    int n = 0;
    for (int r = 0; r < store.NCCount(); ++r) {
        if (nc.cell(r, 0) != make) continue;
        const std::string_view description = nc.cell(r, 1);
        if (!modelFilter.empty() && !upperBeginsWith(description, modelFilter)) continue;
        const int row = n + 1;
        // A make with more models than the prepared rows still lists every one.
        if (row >= gNCModel.rowCount()) gNCModel.setRowCount(row + 1);
        if (description.size() > kNCDescriptionLineLength) {
            gNCModel.setCell(0, row, SplitNCDescription(description));
            // A new default height drops the heights set so far: every row up to here gets 30.
            gNCModel.setDefaultRowHeight(kSplitRowHeight);
            gNCModel.setRowHeight(row, kSplitRowHeight);
        } else {
            gNCModel.setCell(0, row, std::string(description));
            gNCModel.setRowHeight(row, kRowHeight);
        }
        gNCModel.setCell(1, row, std::string(nc.cell(r, 2)));
        gNCModel.setCell(2, row, std::string(nc.cell(r, 3)));
        gNCModel.setCell(3, row, std::string(nc.cell(r, 4)));
        ++n;
    }
    gNCModel.setRowCount(n + 1);
    if (gNCModel.rowCount() > 1) gNCModel.setFixedRows(1);
    gNCModel.setRowHeight(0, kRowHeight);
}

std::string NewCarsForm::GetPriceFromNC() {
    TraceLog("procedure GetPriceFromNC;");
    const int row = gNCModel.selectedRow();
    lModel.caption = RejoinNCDescription(gNCModel.cell(0, row));
    const std::string description = lModel.caption;

    const std::string& price = gNCModel.cell(1, row);
    if (price == "0") {
        lPrice.caption.clear();
        e_SupplierInfo.caption.clear();
        e_SupplierInfo.hint.clear();
        return description;
    }
    lPrice.caption = price + " " + gNCModel.cell(2, row);
    if (row != 0) {
        const std::string supplier = GetSupplierFromCode(gNCModel.cell(3, row));
        e_SupplierInfo.caption = supplierPrefix() + supplier;
        e_SupplierInfo.hint = supplier;
    } else {
        // The heading row of a list without models.
        e_SupplierInfo.caption = supplierPrefix();
        e_SupplierInfo.hint.clear();
    }
    e_SupplierInfoWidth = Panel2Width - 16;
    e_SupplierInfoHeight = 37;
    return description;
}

void NewCarsForm::Retranslate() {
    if (!filters.newReading.note.empty()) {
        filters.newReading.note = layoutNote(filters.newReading);
        filters.L_LayoutNote2.caption = filters.newReading.note;
    }
    if (!gNCMarka.cell(0, 0).empty()) gNCMarka.setCell(0, 0, uiText("Valuation", "Марка ТС"));
    if (!gNCModel.cell(0, 0).empty()) gNCModel.setCell(0, 0, modelCaption());
    if (gNCModel.selectedRow() == 0 && !lModel.caption.empty()) {
        lModel.caption = RejoinNCDescription(gNCModel.cell(0, 0));
    }
    if (!e_SupplierInfo.caption.empty()) {
        e_SupplierInfo.caption = supplierPrefix() + e_SupplierInfo.hint;
    }
}

void NewCarsForm::gNCModelClick() {
    const std::string description = GetPriceFromNC();
    // The nearest group heading above the selected row names the model's group.
    std::string group;
    for (int r = gNCModel.selectedRow() - 1; r >= 1; --r) {
        const std::string& text = gNCModel.cell(0, r);
        if (text.find("::") != std::string::npos) {
            group = text.substr(0, text.size() - 2);
            break;
        }
    }
    if (group.empty()) group = gNCMarka.cell(0, gNCMarka.selectedRow());
    lModel.caption = group + " " + description;
}

void NewCarsForm::gNCMarkaClick() {
    if (store.RestoringSelection) return;
    GetNCModelFromMarka();
    if (gNCModel.rowCount() > 1) gNCModel.selectRow(1);
    gNCModelClick();
}

std::string_view focusName(NCFocus control) {
    switch (control) {
        case NCFocus::e_FilterMarka2:
            return "e_FilterMarka2";
        case NCFocus::e_FilterModel2:
            return "e_FilterModel2";
        case NCFocus::gNCMarka:
            return "gNCMarka";
        case NCFocus::gNCModel:
            return "gNCModel";
    }
    return {};
}

std::optional<NCFocus> NewCarsForm::e_FilterMarka2KeyPress(char key) const {
    if (key == kEnter) return NCFocus::gNCMarka;
    return std::nullopt;
}

std::optional<NCFocus> NewCarsForm::e_FilterModel2KeyPress(char key) const {
    if (key == kEnter) return NCFocus::gNCModel;
    return std::nullopt;
}

std::optional<NCFocus> NewCarsForm::gNCMarkaKeyPress(char key) const {
    if (key == kEnter) return NCFocus::e_FilterMarka2;
    return std::nullopt;
}

std::optional<NCFocus> NewCarsForm::gNCModelKeyPress(char key) const {
    if (key == kEnter) return NCFocus::e_FilterModel2;
    return std::nullopt;
}

void NewCarsForm::e_FilterMarka2Change() {
    HighlightActiveFilters(filters);
    GetNCFiltered();
    if (gNCMarka.rowCount() > 1) gNCMarka.setFixedRows(1);
    gNCMarkaClick();
}

void NewCarsForm::b_Clear2Click() {
    filters.e_FilterMarka2.setText("");
    filters.e_FilterModel2.setText("");
}

NCModelCellPaint NewCarsForm::gNCModelDrawCell(int column, int row, int fontCharHeight,
                                               bool selected) const {
    TraceLog("procedure gNCModelDrawCell");
    return paintNCModelCell(gNCModel.cell(column, row), fontCharHeight, selected);
}

}  // namespace cenoskop
