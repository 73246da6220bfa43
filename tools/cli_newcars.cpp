// Commands over the new-vehicle price list: supplier, new-models, new-price.
#include <algorithm>

#include "cli.h"
#include "data/errors.h"
#include "data/filter_controls.h"
#include "newcars/nc_model_list.h"
#include "newcars/suppliers.h"

namespace cenoskop::cli {

// readFilterTexts gets an empty make text and the typed model filter. Each time it tries a pair,
// the callback stores ListNewMakes for it and reports whether any make matched, so makes holds the
// list from the last pair tried. --make must equal one of those names exactly, and the models are
// then listed under the model filter the reading settled on.
std::vector<NCModelRow> listNewModels(DataStore& store, const Options& o) {
    const std::string typed = o.text("model-filter");
    std::vector<std::string_view> makes;
    const FilterReading reading =
        readFilterTexts("", typed, [&](const std::string& make, const std::string& model) {
            makes = ListNewMakes(store, make, model);
            return !makes.empty();
        });
    const std::string make = o.text("make");
    if (std::find(makes.begin(), makes.end(), make) == makes.end()) {
        throw CliError("The make '" + o.raw("make") + "' is not in the list");
    }
    return ListNCModels(store.NCData, make, reading.model);
}

// Rows count from 1 to the list's length; with an empty list every row is refused, and the message
// reads "1 to 0".
int newModelRow(int row, const std::vector<NCModelRow>& models) {
    const int last = static_cast<int>(models.size());
    if (row < 1 || row > last) {
        throw UsageError("--row takes a row of the model list, 1 to " + std::to_string(last));
    }
    return row;
}

NCPriceLabels newModelLabels(const Options& o, const std::vector<NCModelRow>& models, int row) {
    // The 1-based row picks models[row - 1]; for example, row 3 is models[2].
    const NCModelRow& m = models[static_cast<size_t>(row - 1)];
    NCPriceLabels labels = NCPriceLabelsOf(m.text, m.price, m.currency, m.supplierCode);
    // NCModelGroup reads other rows' text through this callback, which takes the same 1-based
    // rows; the group it returns goes before the model label, joined by one space.
    const std::string group = NCModelGroup(row, o.text("make"), [&](int r) -> const std::string& {
        return models[static_cast<size_t>(r - 1)].text;
    });
    labels.lModel = group + " " + labels.lModel;
    return labels;
}

namespace {

nlohmann::json supplier(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 1) throw UsageError("supplier CODE");
    const auto code = fromUtf8(o.positional()[0]);
    // The code is converted to cp1251 before the lookup, and a character cp1251 lacks is refused
    // as a usage error.
    if (!code) throw UsageError("CODE holds a character that cp1251 lacks");
    return {{"name", js(GetSupplierFromCode(*code))}};
}

nlohmann::json newModels(Context& ctx) {
    const Options o(ctx.args, {"make", "model-filter"}, {});
    if (!o.positional().empty() || !o.has("make")) {
        throw UsageError("new-models --make NAME [--model-filter T]");
    }
    nlohmann::json models = nlohmann::json::array();
    for (const NCModelRow& m : listNewModels(ctx.store, o)) {
        models.push_back({{"cell0", js(m.text)},
                          {"price", js(m.price)},
                          {"currency", js(m.currency)},
                          {"supplier", js(m.supplierCode)},
                          {"height", m.height}});
    }
    return {{"models", models}};
}

nlohmann::json newPrice(Context& ctx) {
    const Options o(ctx.args, {"make", "row", "model-filter"}, {});
    if (!o.positional().empty() || !o.has("make") || !o.has("row")) {
        throw UsageError("new-price --make NAME --row N [--model-filter T]");
    }
    const std::vector<NCModelRow> models = listNewModels(ctx.store, o);
    // The row is checked against the listed models before the labels are built, so newModelLabels
    // never indexes outside the list.
    const NCPriceLabels labels = newModelLabels(o, models, newModelRow(o.number("row", 1), models));
    return {{"lModel", js(labels.lModel)},
            {"lPrice", js(labels.lPrice)},
            {"e_SupplierInfo", js(labels.e_SupplierInfo)},
            {"hint", js(labels.supplier)}};
}

const Registrar registrar({
    {"supplier", "CODE", supplier},
    {"new-models", "--make NAME [--model-filter T]", newModels},
    {"new-price", "--make NAME --row N [--model-filter T]", newPrice},
});

}  // namespace

}  // namespace cenoskop::cli
