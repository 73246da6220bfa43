// Commands over the used-vehicle valuation: models, chars, value.
#include "cli.h"
#include "data/errors.h"
#include "data/filter_controls.h"
#include "valuation/model_list.h"
#include "valuation/price_table.h"
#include "valuation/used_cars_form.h"

namespace cenoskop::cli {

namespace {

// Lists `makeCode` as the selected make of gMarka without reading the make file: the model
// list, the characteristics and the valuation take nothing else from it.
void selectMake(UsedCarsForm& form, const std::string& makeCode) {
    form.gMarka.setCell(1, 1, makeCode);
    form.gMarka.setRowCount(2);
    form.gMarka.setFixedRows(1);
    form.gMarka.setSelectionSilently(1);
}

// Selects the first row of gModel that carries the id, without the click reaction.
bool selectModel(UsedCarsForm& form, const std::string& modelId) {
    for (int r = 1; r < form.gModel.rowCount(); ++r) {
        if (form.gModel.cell(kModelId, r) == modelId) {
            form.gModel.setSelectionSilently(r);
            return true;
        }
    }
    return false;
}

// The combo box shows `text`, as chosen or typed.
void setComboText(ComboBox& box, const std::string& text) {
    box.itemIndex = -1;
    for (size_t i = 0; i < box.items.size(); ++i) {
        if (box.items[i] == text) box.itemIndex = static_cast<int>(i);
    }
    box.text = text;
}

std::string requiredText(const Options& o, const char* name) {
    if (!o.has(name) || o.raw(name).empty())
        throw UsageError(std::string("--") + name + " is required");
    return o.text(name);
}

nlohmann::json models(Context& ctx) {
    const Options o(ctx.args, {"make", "model-filter", "body", "engine", "from", "to"}, {});
    if (!o.positional().empty()) throw UsageError("models takes no positional arguments");
    const std::string make = requiredText(o, "make");
    FilterControls filters;
    UsedCarsForm form(ctx.store, filters);
    // The filter values are put in place directly: no reaction runs.
    filters.e_FilterModelOld.text = o.text("model-filter");
    if (o.has("body")) setComboText(filters.e_FilterKuzov, o.text("body"));
    if (o.has("engine")) setComboText(filters.e_FilterEngine, o.text("engine"));
    filters.e_Volume1.value = o.number("from", 0);
    filters.e_Volume2.value = o.number("to", 0);

    GetModel(ctx.store, form.gModel);
    selectMake(form, make);
    form.GetModelFromMarka();
    nlohmann::json list = nlohmann::json::array();
    for (int r = 1; r < form.gModel.rowCount(); ++r) {
        list.push_back({{"name", js(form.gModel.cell(kModelName, r))},
                        {"id", js(form.gModel.cell(kModelId, r))},
                        {"group", js(form.gModel.cell(kModelGroup, r))},
                        {"class", js(form.gModel.cell(kModelClass, r))},
                        {"sale_class", js(form.gModel.cell(kModelSaleClass, r))}});
    }
    return {{"models", list}};
}

nlohmann::json chars(Context& ctx) {
    const Options o(ctx.args, {"model"}, {});
    if (!o.positional().empty()) throw UsageError("chars takes no positional arguments");
    const std::string id = requiredText(o, "model");
    FilterControls filters;
    UsedCarsForm form(ctx.store, filters);
    GetModel(ctx.store, form.gModel);
    // The id as the selected row of the model list.
    form.gModel.setCell(kModelId, 1, id);
    form.gModel.setRowCount(2);
    form.gModel.setSelectionSilently(1);
    form.LabelClear();
    form.GetCharFromModel();
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < form.gChar.rowCount(); ++r) {
        // A model without characteristics leaves one blank row, which lists nothing.
        if (form.gChar.cell(0, r).empty()) continue;
        rows.push_back({js(form.gChar.cell(0, r)), js(form.gChar.cell(1, r))});
    }
    return {{"rows", rows},
            {"comment", js(form.memo_Comment.text)},
            {"lKZValue", js(form.lKZValue.caption)},
            {"lKZAnalog", js(form.lKZAnalog.caption)},
            {"lKZAnalogHint", js(form.lKZAnalog.hint)},
            {"lrKZ", js(form.extract.lrKZ)},
            {"QRLabel13", js(form.extract.QRLabel13)},
            {"lrKZA", js(form.extract.lrKZA)},
            {"QRLabel18", js(form.extract.QRLabel18)}};
}

nlohmann::json value(Context& ctx) {
    const Options o(ctx.args, {"model"}, {"developer-view"});
    if (!o.positional().empty()) throw UsageError("value takes no positional arguments");
    const std::string id = requiredText(o, "model");
    FilterControls filters;
    UsedCarsForm form(ctx.store, filters);
    form.developerView = o.has("developer-view");
    form.clock = [&ctx] { return ctx.today; };
    bool declineError = false;
    form.dialogs.information = [&](const std::string&, const std::string&) { declineError = true; };

    GetModel(ctx.store, form.gModel);
    GetCost(ctx.store);
    // The model's own make: the first ModelData row that carries the id.
    const Table& models = ctx.store.ModelData;
    int modelRow = -1;
    for (int r = 0; r < models.rowCount() && modelRow < 0; ++r) {
        if (models.cell(r, 1) == id) modelRow = r;
    }
    if (modelRow < 0) throw UsageError("no model with id " + o.raw("model") + " in Data\\1.dat");
    selectMake(form, std::string(models.cell(modelRow, 0)));
    form.GetModelFromMarka();
    if (!selectModel(form, id)) throw Exception("model " + id + " is not listed under its make");
    form.LabelClear();
    form.GetPriceFromCost();

    nlohmann::json rows = nlohmann::json::array();
    for (int r = 1; r < form.gCost.rowCount(); ++r) {
        nlohmann::json row = nlohmann::json::array();
        for (int c = 0; c < kCostColumns; ++c) row.push_back(js(form.gCost.cell(c, r)));
        rows.push_back(row);
    }
    return {{"rows", rows},
            {"lAVGProbeg", js(form.lAVGProbeg.caption)},
            {"lBusGruz", js(form.lBusGruz.caption)},
            {"lPriceNew", js(form.lPriceNew.caption)},
            {"lrAVG", js(form.extract.lrAVG)},
            {"lrCN", js(form.extract.lrCN)},
            {"QRLabel15", js(form.extract.QRLabel15)},
            {"decline_error", declineError}};
}

const Registrar registrar({
    {"models", "--make CODE [--model-filter T] [--body TEXT] [--engine TEXT] [--from N] [--to N]",
     models},
    {"chars", "--model ID", chars},
    {"value", "--model ID [--developer-view]", value},
});

}  // namespace

}  // namespace cenoskop::cli
