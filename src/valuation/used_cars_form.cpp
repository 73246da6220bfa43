/*
 * Drives the used-vehicle valuation window: make list gMarka, model list gModel, characteristics
 * grid gChar and price grid gCost, with their labels and the extract captions. A make click or
 * filter change runs LabelClear, rebuilds gModel, then recomputes characteristics and prices from
 * the selected rows. Each computation returns a result whose present optionals alone overwrite
 * controls, so LabelClear has to come first. Column 1 of gMarka's selected row and gModel's hidden
 * columns are the keys every step reads. The resize handlers store grid sizes that later column
 * and row fitting reuses.
 */
#include "used_cars_form.h"

#include "characteristics.h"
#include "data/cp1251.h"
#include "data/numbers.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "price_table.h"

namespace cenoskop {

namespace {
// Hints of the model list: shown after 400 ms, for 3.5 s.
constexpr int kModelHintPause = 400;
constexpr int kModelHintHidePause = 3500;
// A model name shows as a hint only when wider than the grid less this margin.
constexpr int kModelHintMargin = 22;
// Average advance of the bold 8-point face, for use without a display.
constexpr int kEstimatedCharWidth = 7;
}  // namespace

// Only the captions the computation produced are copied; an absent optional keeps the extract's
// earlier caption.
void WriteExtractCaptions(const CharResult& r, UsedExtractCaptions& captions) {
    if (r.lrKZ) captions.lrKZ = *r.lrKZ;
    if (r.QRLabel13) captions.QRLabel13 = *r.QRLabel13;
    if (r.lrKZA) captions.lrKZA = *r.lrKZA;
    if (r.QRLabel18) captions.QRLabel18 = *r.QRLabel18;
}

void WriteExtractCaptions(const PriceResult& r, UsedExtractCaptions& captions) {
    if (r.lrAVG) captions.lrAVG = *r.lrAVG;
    if (r.lrCN) captions.lrCN = *r.lrCN;
    if (r.QRLabel15) captions.QRLabel15 = *r.QRLabel15;
}

// Width 0 keeps a column out of view while its cells still hold the make code and model keys the
// computations read.
void UsedCarsForm::setListColumnWidths() {
    gMarka.setColWidth(0, 200);
    gMarka.setColWidth(1, 0);
    gModel.setColWidth(kModelName, 300);
    gModel.setColWidth(kModelId, 0);
    gModel.setColWidth(kModelGroup, 0);
    // The class keys stay out of view however wide the list grows.
    gModel.setColWidth(kModelClass, 0);
    gModel.setColWidth(kModelSaleClass, 0);
}

UsedCarsForm::UsedCarsForm(DataStore& storeRef, FilterControls& filterRef)
    : store(storeRef), filters(filterRef) {
    setListColumnWidths();
    gChar.setDefaultRowHeight(15);
    // Row 0 of gCost gets its captions at construction, before any price computation has run.
    for (int c = 0; c < kCostColumns; ++c) gCost.setCell(c, 0, CostCaptions()[c]);
    lKZAnalog.showHint = true;

    gMarka.onClick = [this] { gMarkaClick(); };
    gModel.onClick = [this] { gModelClick(); };
    gCost.onClick = [this] { selectionChanged(); };
    // The hint decision takes the selected cell's measured text width and the last width passed to
    // gModelResize.
    gModel.onSelectCell = [this](int column, int row) {
        return gModelSelectCell(column, row, measuredWidth(gModel.cell(column, row)), gModelWidth);
    };
    filters.e_FilterMarkaOld.onChange = [this] { e_FilterMarkaOldChange(); };
    filters.e_FilterModelOld.onChange = [this] { e_FilterModelOldChange(); };
    filters.e_Volume1.onChange = [this] { e_Volume1Change(); };
    filters.e_Volume2.onChange = [this] { e_Volume2Change(); };
}

// afterStep, when given, receives each step's name once that step returns; a step that throws ends
// the sequence before its name is reported.
void UsedCarsForm::FormCreate(const std::function<void(const char*)>& afterStep) {
    const auto done = [&](const char* name) {
        if (afterStep) afterStep(name);
    };
    LabelClear();
    done("LabelClear");
    cenoskop::GetModel(store, gModel);
    done("GetModel");
    GetMarka();
    done("GetMarka");
    cenoskop::GetCost(store);
    done("GetCost");
    cenoskop::GetComp(store);
    done("GetComp");
    cenoskop::GetOb(store);
    done("GetOb");
    GetModelFromMarka();
    done("GetModelFromMarka");
    GetCharFromModel();
    done("GetCharFromModel");
    GetPriceFromCost();
    done("GetPriceFromCost");
}

void UsedCarsForm::LabelClear() {
    TraceLog("procedure LabelClear");
    lAVGProbeg.caption.clear();
    lBusGruz.caption.clear();
    lKZAnalog.caption.clear();
    lKZValue.caption.clear();
    memo_Comment.text.clear();
    lPriceNew.caption.clear();
}

void UsedCarsForm::GetMarka() {
    // The callback fills gMarka for the make and model text it is given and reports whether any
    // make came out; the returned reading, note included, is kept for filterValues and
    // Retranslate.
    filters.usedReading =
        readFilterTexts(filters.e_FilterMarkaOld.text, filters.e_FilterModelOld.text,
                        [this](const std::string& make, const std::string& model) {
                            cenoskop::GetMarka(store, make, model, gMarka);
                            return store.MarkaCount() > 0;
                        });
    filters.L_LayoutNote.caption = filters.usedReading.note;
}

ModelFilterValues UsedCarsForm::filterValues() const {
    // The model text comes from modelFilterText over the stored reading rather than straight from
    // e_FilterModelOld.
    return {modelFilterText(filters.usedReading, filters.e_FilterMarkaOld.text,
                            filters.e_FilterModelOld.text),
            filters.e_FilterKuzov.text, filters.e_FilterEngine.text, filters.e_Volume1.value,
            filters.e_Volume2.value};
}

void UsedCarsForm::GetModelFromMarka() {
    TraceLog("procedure GetModelFromMarka;");
    // Copied: rebuilding gModel must not disturb the key it is built from.
    const std::string makeCode = gMarka.cell(1, gMarka.selectedRow());
    FillModelList(makeCode, store.ModelData, filterValues(), gModel);
}

void UsedCarsForm::GetCharFromModel() {
    // The result is complete before gChar is touched; its rows and row count replace the grid, and
    // each absent optional keeps what LabelClear or an earlier run left.
    const CharResult r =
        cenoskop::GetCharFromModel(gModel.cell(kModelId, gModel.selectedRow()), store.ModelData);
    gChar.clearCells();
    for (size_t i = 0; i < r.rows.size(); ++i) {
        gChar.setCell(0, static_cast<int>(i), r.rows[i].caption);
        gChar.setCell(1, static_cast<int>(i), r.rows[i].value);
    }
    gChar.setRowCount(r.rowCount);
    if (r.comment) memo_Comment.text = *r.comment;
    if (r.lKZAnalogHint) lKZAnalog.hint = *r.lKZAnalogHint;
    if (r.lKZValue) lKZValue.caption = *r.lKZValue;
    if (r.lKZAnalog) lKZAnalog.caption = *r.lKZAnalog;
    WriteExtractCaptions(r, extract);
}

ModelOfMake UsedCarsForm::selectedModel() const {
    const int row = gModel.selectedRow();
    return {
        gMarka.cell(1, gMarka.selectedRow()),
        {gModel.cell(kModelName, row), gModel.cell(kModelId, row), gModel.cell(kModelGroup, row),
         gModel.cell(kModelClass, row), gModel.cell(kModelSaleClass, row)}};
}

void UsedCarsForm::GetPriceFromCost() {
    // gCost alone is rewritten below; the keys stay in gModel and gMarka.
    const ModelOfMake model = selectedModel();
    // clock() supplies today's date, which fixes the expected mileage and the bus and lorry age
    // bands.
    const PriceInputs in = ValuationOf(model, store.CostData, clock(), developerView);
    PriceResult r;
    // Whatever the computation wrote before an error stays on screen.
    const auto show = [&] {
        gCost.clearCells();
        for (int c = 0; c < kCostColumns; ++c) gCost.setCell(c, 0, CostCaptions()[c]);
        for (size_t i = 0; i < r.rows.size(); ++i) {
            for (int c = 0; c < kCostColumns; ++c) {
                gCost.setCell(c, static_cast<int>(i) + 1, r.rows[i].cells[c]);
            }
        }
        gCost.setRowCount(r.rowCount);
        // The captions stay a header row whenever there is a row below them.
        if (gCost.rowCount() > 1) gCost.setFixedRows(1);
        fitCostRows();
        if (r.lAVGProbeg) lAVGProbeg.caption = *r.lAVGProbeg;
        if (r.lBusGruz) lBusGruz.caption = *r.lBusGruz;
        if (r.lPriceNew) lPriceNew.caption = *r.lPriceNew;
        WriteExtractCaptions(r, extract);
    };
    // On an error the partial result is shown and the exception rethrown to the caller; the
    // decline warning is then never raised.
    try {
        cenoskop::GetPriceFromCost(in, r);
    } catch (...) {
        show();
        throw;
    }
    show();
    // Raised only after the grid is written, and only in developer view, where the decline column
    // is shown.
    if (developerView && r.declineError)
        dialogs.inform(uiText("Valuation", "Ошибка с процентом падения"));
}

// Captions are replaced only where one is already present, so an empty grid stays empty in any
// language.
void UsedCarsForm::Retranslate() {
    if (!filters.usedReading.note.empty()) {
        filters.usedReading.note = layoutNote(filters.usedReading);
        filters.L_LayoutNote.caption = filters.usedReading.note;
    }
    if (!gMarka.cell(0, 0).empty()) gMarka.setCell(0, 0, uiText("Valuation", "Марка ТС"));
    if (!gModel.cell(kModelName, 0).empty()) {
        gModel.setCell(kModelName, 0, uiText("Valuation", "Модель ТС"));
    }
    if (!gCost.cell(0, 0).empty()) {
        for (int c = 0; c < kCostColumns; ++c) gCost.setCell(c, 0, CostCaptions()[c]);
    }
    const int modelRow = gModel.selectedRow();
    // Row 0 is the caption row, so a selection there, or none, means no model and nothing is
    // recomputed.
    if (modelRow <= 0 || gModel.cell(kModelId, modelRow).empty()) return;
    // The same model's characteristics and valuation, written in the new language; the rows
    // selected in them stay.
    const int charRow = gChar.selectedRow();
    GetCharFromModel();
    gChar.setSelectionSilently(charRow);
    // Kept in a local string because the PriceInputs below holds only a view of it.
    const std::string makeCode = gMarka.cell(1, gMarka.selectedRow());
    // Only the labels and one extract caption are rewritten from this run; gCost's year rows, its
    // row count and the lrAVG and lrCN captions keep their earlier values.
    const PriceInputs in{gModel.cell(kModelId, modelRow),
                         gModel.cell(kModelSaleClass, modelRow),
                         gModel.cell(kModelClass, modelRow),
                         makeCode,
                         store.CostData,
                         clock(),
                         developerView};
    PriceResult r;
    try {
        cenoskop::GetPriceFromCost(in, r);
    } catch (const std::exception&) {
        // The valuation's error was shown when the model was chosen; its labels stay.
        return;
    }
    if (r.lAVGProbeg) lAVGProbeg.caption = *r.lAVGProbeg;
    if (r.lBusGruz) lBusGruz.caption = *r.lBusGruz;
    if (r.lPriceNew) lPriceNew.caption = *r.lPriceNew;
    if (r.QRLabel15) extract.QRLabel15 = *r.QRLabel15;
}

void UsedCarsForm::gCharResize() {
    const CharColumnWidths w = gCharColumnWidths(gCharWidth);
    gChar.setColWidth(0, w.caption);
    gChar.setColWidth(1, w.value);
}

void UsedCarsForm::gCostResize() {
    // A grid 405 wide gives (405 − 5) / 4 = 100 per column, or (405 − 5) / 5 = 80 in developer
    // view.
    gCost.setDefaultColWidth(gCostColumnWidth(gCostWidth, developerView));
    // The decline column is the developer view's alone: hidden rather than left beyond the
    // grid's edge, where a wider grid would show a sliver of it.
    if (!developerView) gCost.setColWidth(kCostDecline, 0);
}

void UsedCarsForm::gModelResize(int width) {
    gModelWidth = width;
}

void UsedCarsForm::gCharResize(int width) {
    gCharWidth = width;
    gCharResize();
}

void UsedCarsForm::gCostResize(int width) {
    gCostWidth = width;
    gCostResize();
}

// Until this overload has run with a positive inner height, fitCostRows does nothing.
void UsedCarsForm::gCostResize(int width, int innerHeight, int leastRowHeight) {
    gCostResize(width);
    gCostInnerHeight = innerHeight;
    gCostLeastRowHeight = leastRowHeight;
    fitCostRows();
}

void UsedCarsForm::fitCostRows() {
    if (gCostInnerHeight > 0) gCost.fitRowsTo(gCostInnerHeight, gCostLeastRowHeight);
}

// Numbers are read and written with "." throughout, so the decimal separator that the make
// and model clicks set needs no step here.
void UsedCarsForm::gMarkaClick() {
    // Both computations read gModel's selected row as FillModelList left it; selectRow(1) comes
    // only after them.
    LabelClear();
    GetModelFromMarka();
    GetCharFromModel();
    GetPriceFromCost();
    // An empty id in row 1 means the filters left no model, so gChar is hidden.
    if (!gModel.cell(kModelId, 1).empty()) {
        gChar.visible = true;
        gModel.selectRow(1);
    } else {
        gChar.visible = false;
    }
    selectionChanged();
}

void UsedCarsForm::gModelClick() {
    LabelClear();
    GetCharFromModel();
    GetPriceFromCost();
    gChar.selectRow(0);
    // Row 1 holds the newest priced year when there is one; otherwise the caption row is selected.
    gCost.selectRow(gCost.rowCount() > 1 ? 1 : 0);
    selectionChanged();
}

void UsedCarsForm::selectionChanged() {
    if (onSelectionChanged) onSelectionChanged();
}

std::string_view focusName(UsedFocus control) {
    static constexpr std::array<std::string_view, 4> names = {
        "gMarka", "gModel", "e_FilterMarkaOld", "e_FilterModelOld"};
    return focusNameIn(control, names);
}

std::optional<UsedFocus> UsedCarsForm::gMarkaKeyPress(char key) const {
    return focusOnEnter(key, UsedFocus::e_FilterMarkaOld);
}

std::optional<UsedFocus> UsedCarsForm::gModelKeyPress(char key) const {
    return focusOnEnter(key, UsedFocus::e_FilterModelOld);
}

std::optional<UsedFocus> UsedCarsForm::e_FilterMarkaOldKeyPress(char key) const {
    return focusOnEnter(key, UsedFocus::gMarka);
}

std::optional<UsedFocus> UsedCarsForm::e_FilterModelOldKeyPress(char key) const {
    return focusOnEnter(key, UsedFocus::gModel);
}

// Without a measureText callback the width is estimated at 7 per byte, so a 30-byte text counts as
// 210.
int UsedCarsForm::measuredWidth(const std::string& text) const {
    if (measureText) return measureText(text);
    return static_cast<int>(text.size()) * kEstimatedCharWidth;
}

bool UsedCarsForm::gModelSelectCell(int column, int row, int textWidth, int gridWidth) {
    gModel.hint = gModel.cell(column, row);
    // With a grid 300 wide, the hint shows only for text wider than 278.
    gModel.showHint = textWidth > gridWidth - kModelHintMargin;
    hintPause = kModelHintPause;
    hintHidePause = kModelHintHidePause;
    return true;
}

// This resets the type and volume filters before rereading the makes, while e_FilterModelOldChange
// rereads first; both end in gMarkaClick, which rebuilds the model list with the reset filters.
void UsedCarsForm::e_FilterMarkaOldChange() {
    ResetTypeAndVolumeFilters(filters);
    HighlightActiveFilters(filters);
    GetMarka();
    gMarkaClick();
}

void UsedCarsForm::e_FilterModelOldChange() {
    GetMarka();
    ResetTypeAndVolumeFilters(filters);
    HighlightActiveFilters(filters);
    gMarkaClick();
}

void UsedCarsForm::e_FilterKuzovClick() {
    HighlightActiveFilters(filters);
    gMarkaClick();
}

void UsedCarsForm::e_FilterEngineChange() {
    HighlightActiveFilters(filters);
    gMarkaClick();
}

void UsedCarsForm::e_Volume1Change() {
    HighlightActiveFilters(filters);
    gMarkaClick();
}

void UsedCarsForm::e_Volume2Change() {
    HighlightActiveFilters(filters);
    gMarkaClick();
}

void UsedCarsForm::b_Clear1Click() {
    filters.e_FilterMarkaOld.setText(std::string());
    filters.e_FilterModelOld.setText(std::string());
    filters.e_FilterKuzov.selectItem(0);
    filters.e_FilterEngine.selectItem(0);
    filters.e_Volume1.setValue(0);
    filters.e_Volume2.setValue(0);
    PlainFilterCaption(filters.L_FilterKuzov);
    PlainFilterCaption(filters.L_FilterEngine);
    gMarkaClick();
}

// Choosing a body item refreshes the list even when the same item is chosen again; typed body text
// changes only the control.
void UsedCarsForm::chooseKuzovItem(int index) {
    filters.e_FilterKuzov.selectItem(index);
    e_FilterKuzovClick();
}

void UsedCarsForm::typeKuzovText(std::string text) {
    filters.e_FilterKuzov.text = std::move(text);
    filters.e_FilterKuzov.itemIndex = -1;
}

void UsedCarsForm::chooseEngineItem(int index) {
    // The list refreshes only when the choice changes the text, so choosing the item already shown
    // does nothing.
    const std::string before = filters.e_FilterEngine.text;
    filters.e_FilterEngine.selectItem(index);
    if (filters.e_FilterEngine.text != before) e_FilterEngineChange();
}

void UsedCarsForm::typeEngineText(std::string text) {
    if (text == filters.e_FilterEngine.text) return;
    filters.e_FilterEngine.text = std::move(text);
    // An itemIndex of -1 marks the text as typed rather than chosen from the list.
    filters.e_FilterEngine.itemIndex = -1;
    e_FilterEngineChange();
}

void UsedCarsForm::typeVolume1Text(const std::string& text) {
    // Text that is not a whole number sets the bound to 0, which filters nothing.
    filters.e_Volume1.setValue(StrToIntDef(text, 0));
}

void UsedCarsForm::typeVolume2Text(const std::string& text) {
    filters.e_Volume2.setValue(StrToIntDef(text, 0));
}

CharTexts UsedCarsForm::gCharTexts() const {
    return charTextsOf(store.ModelData);
}

// The largest count of priced years over all models: enough rows below the captions to hold any
// model's price grid.
int UsedCarsForm::gCostRowsNeeded() const {
    return MostPricedYears(store.CostData);
}

}  // namespace cenoskop
