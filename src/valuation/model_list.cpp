/*
 * Lists a make's models from ModelData. ForEachListedModel is the single filtering pass: it walks
 * the table in row order and hands each passing row's name, id, group, class and sale class to a
 * callback. ListModels collects those rows into a vector. FindListedModel maps an id back to its
 * make and looks it up in that make's unfiltered list. FillModelList writes the same rows under a
 * caption row into gModel. The filters arrive as plain values, so the pass reads no control state.
 */
#include "model_list.h"

#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "data/numbers.h"
#include "data/ui_text.h"
#include "vehicle_codes.h"

namespace cenoskop {

namespace {
// A model without a displacement passes every lower bound up to this and no upper bound below.
constexpr int kUnknownDisplacement = 9999;
}  // namespace

// Empty model text, both type filters at the any-item text and both volume bounds 0, so every test
// in ForEachListedModel is skipped.
ModelFilterValues NoModelFilters() {
    return {"", AnyItemText(), AnyItemText(), 0, 0};
}

void ForEachListedModel(std::string_view makeCode, const Table& ModelData,
                        const ModelFilterValues& f,
                        const std::function<void(const ListedModel&)>& each) {
    // Upper-cased once outside the loop, then matched against the start of every row's name.
    const std::string modelFilter = upperCase(f.model);
    // The body and engine tests run only when the control text differs from the any-item text, so
    // that text never reaches BodyTypeAccepts or EngineTypeAccepts.
    const bool anyBody = filterTextIs(f.body, AnyItemText());
    const bool anyEngine = filterTextIs(f.engine, AnyItemText());
    for (int r = 0; r < ModelData.rowCount(); ++r) {
        if (ModelData.cell(r, 0) != makeCode) continue;
        const std::string_view volumeText = ModelData.cell(r, 5);
        // Converted before any filter, so a bad cell fails whatever the filters are.
        const int volume = volumeText.empty() ? kUnknownDisplacement : StrToInt(volumeText);
        if (!anyBody && !BodyTypeAccepts(f.body, ModelData.cell(r, 7))) continue;
        if (!anyEngine && !EngineTypeAccepts(f.engine, ModelData.cell(r, 8))) continue;
        if (!modelFilter.empty() && !upperBeginsWith(ModelData.cell(r, 2), modelFilter)) continue;
        // A bound of 0 means none. An empty displacement reads as 9999: with volumeFrom 2000 and
        // volumeTo 0 it passes, with volumeTo 3000 it fails.
        if (f.volumeFrom != 0 && f.volumeFrom > volume) continue;
        if (f.volumeTo != 0 && f.volumeTo < volume) continue;
        // Table columns 2, 1, 18, 10 and 25 give name, id, group, class and sale class; the views
        // point into ModelData and last only as long as it does.
        each({ModelData.cell(r, 2), ModelData.cell(r, 1), ModelData.cell(r, 18),
              ModelData.cell(r, 10), ModelData.cell(r, 25)});
    }
}

std::vector<ListedModel> ListModels(std::string_view makeCode, const Table& ModelData,
                                    const ModelFilterValues& f) {
    std::vector<ListedModel> models;
    ForEachListedModel(makeCode, ModelData, f, [&](const ListedModel& m) { models.push_back(m); });
    return models;
}

std::optional<std::string_view> MakeOfModel(const Table& ModelData, std::string_view modelId) {
    for (int r = 0; r < ModelData.rowCount(); ++r) {
        if (ModelData.cell(r, 1) == modelId) return ModelData.cell(r, 0);
    }
    return std::nullopt;
}

std::optional<ModelOfMake> FindListedModel(const Table& ModelData, std::string_view modelId) {
    const std::optional<std::string_view> makeCode = MakeOfModel(ModelData, modelId);
    if (!makeCode) return std::nullopt;
    // The make comes from the first row carrying the id, so an id found under several makes is
    // looked up in that first make only.
    for (const ListedModel& m : ListModels(*makeCode, ModelData, NoModelFilters())) {
        if (m.id == modelId) return ModelOfMake{std::string(*makeCode), m};
    }
    return std::nullopt;
}

void FillModelList(std::string_view makeCode, const Table& ModelData, const ModelFilterValues& f,
                   Grid& gModel) {
    gModel.clearCells();
    gModel.setCell(kModelName, 0, uiText("Valuation", "Модель ТС"));
    int n = 0;
    ForEachListedModel(makeCode, ModelData, f, [&](const ListedModel& m) {
        ++n;
        gModel.setCell(kModelName, n, std::string(m.name));
        gModel.setCell(kModelId, n, std::string(m.id));
        gModel.setCell(kModelGroup, n, std::string(m.group));
        gModel.setCell(kModelClass, n, std::string(m.vehicleClass));
        gModel.setCell(kModelSaleClass, n, std::string(m.saleClass));
    });
    // n counts listed rows, so three models give four rows with one fixed; a make with no passing
    // model leaves the caption row alone and no fixed row is set.
    gModel.setRowCount(n + 1);
    if (gModel.rowCount() > 1) gModel.setFixedRows(1);
}

}  // namespace cenoskop
