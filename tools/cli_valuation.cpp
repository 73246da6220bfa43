// Commands over the used-vehicle valuation: models, chars, value.
#include "cli.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "valuation/characteristics.h"
#include "valuation/model_list.h"
#include "valuation/price_table.h"

namespace cenoskop::cli {

namespace {

// A label the computation wrote, or "" for one the window would have emptied before it.
nlohmann::json text(const std::optional<std::string>& label) {
    return js(label.value_or(""));
}

nlohmann::json models(Context& ctx) {
    // The second list passed to Options names options taken without a value, as --developer-view
    // in value below; every other option key must be one of the first list.
    const Options o(ctx.args, {"make", "model-filter", "body", "engine", "from", "to"}, {});
    if (!o.positional().empty()) throw UsageError("models takes no positional arguments");
    const std::string make = requiredText(o, "make");
    // The filters start from NoModelFilters, so body and engine keep that default unless given,
    // while the volume bounds fall back to 0 when --from or --to is absent.
    ModelFilterValues filters = NoModelFilters();
    filters.model = o.text("model-filter");
    if (o.has("body")) filters.body = o.text("body");
    if (o.has("engine")) filters.engine = o.text("engine");
    filters.volumeFrom = o.number("from", 0);
    filters.volumeTo = o.number("to", 0);

    // LoadModels fills ctx.store.ModelData, which ListModels reads, so it has to run first.
    LoadModels(ctx.store);
    nlohmann::json list = nlohmann::json::array();
    for (const ListedModel& m : ListModels(make, ctx.store.ModelData, filters)) {
        // Each listed model becomes one object; its keys are the command's output format.
        list.push_back({{"name", js(m.name)},
                        {"id", js(m.id)},
                        {"group", js(m.group)},
                        {"class", js(m.vehicleClass)},
                        {"sale_class", js(m.saleClass)}});
    }
    return {{"models", list}};
}

nlohmann::json chars(Context& ctx) {
    const Options o(ctx.args, {"model"}, {});
    if (!o.positional().empty()) throw UsageError("chars takes no positional arguments");
    const std::string id = requiredText(o, "model");
    LoadModels(ctx.store);
    const CharResult r = GetCharFromModel(id, ctx.store.ModelData);
    nlohmann::json rows = nlohmann::json::array();
    for (const CharRow& row : r.rows) {
        // A model without characteristics leaves one blank row, which lists nothing.
        if (row.caption.empty()) continue;
        // Each row is a two-element array of caption and value.
        rows.push_back({js(row.caption), js(row.value)});
    }
    return {{"rows", rows},
            {"comment", text(r.comment)},
            {"lKZValue", text(r.lKZValue)},
            {"lKZAnalog", text(r.lKZAnalog)},
            {"lKZAnalogHint", text(r.lKZAnalogHint)},
            {"lrKZ", text(r.lrKZ)},
            {"QRLabel13", text(r.QRLabel13)},
            {"lrKZA", text(r.lrKZA)},
            {"QRLabel18", text(r.QRLabel18)}};
}

nlohmann::json value(Context& ctx) {
    const Options o(ctx.args, {"model"}, {"developer-view"});
    if (!o.positional().empty()) throw UsageError("value takes no positional arguments");
    const std::string id = requiredText(o, "model");
    const bool developerView = o.has("developer-view");
    LoadModels(ctx.store);
    // GetCost fills ctx.store.CostData, which ValuationOf reads below.
    GetCost(ctx.store);
    const std::optional<ModelOfMake> model = FindListedModel(ctx.store.ModelData, id);
    // The message quotes the option's raw text, as the user typed it.
    if (!model) throw UsageError("no model with id " + o.raw("model") + " in Data\\1.dat");
    const PriceResult r =
        GetPriceFromCost(ValuationOf(*model, ctx.store.CostData, ctx.today, developerView));

    // The rows below the captions as the price grid holds them: those computed, then empty ones.
    nlohmann::json rows = nlohmann::json::array();
    // This gives rowCount minus one rows, each kCostColumns wide; rows past r.rows are blank. For
    // example, rowCount 5 with two computed rows gives four rows, the last two of empty strings.
    for (int i = 0; i + 1 < r.rowCount; ++i) {
        nlohmann::json row = nlohmann::json::array();
        for (int c = 0; c < kCostColumns; ++c) {
            row.push_back(js(static_cast<size_t>(i) < r.rows.size() ? r.rows[i].cells[c] : ""));
        }
        rows.push_back(row);
    }
    return {{"rows", rows},
            {"lAVGProbeg", text(r.lAVGProbeg)},
            {"lBusGruz", text(r.lBusGruz)},
            {"lPriceNew", text(r.lPriceNew)},
            {"lrAVG", text(r.lrAVG)},
            {"lrCN", text(r.lrCN)},
            {"QRLabel15", text(r.QRLabel15)},
            {"decline_error", developerView && r.declineError}};
}

// Registers the three commands with their usage text when this namespace-scope object is
// constructed.
const Registrar registrar({
    {"models", "--make CODE [--model-filter T] [--body TEXT] [--engine TEXT] [--from N] [--to N]",
     models},
    {"chars", "--model ID", chars},
    {"value", "--model ID [--developer-view]", value},
});

}  // namespace

}  // namespace cenoskop::cli
