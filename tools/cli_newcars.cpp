// Commands over the new-vehicle price list: supplier, new-models, new-price.
#include "cli.h"
#include "data/errors.h"
#include "newcars/new_cars_form.h"
#include "newcars/suppliers.h"

namespace cenoskop::cli {

namespace {

nlohmann::json supplier(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 1) throw UsageError("supplier CODE");
    const auto code = fromUtf8(o.positional()[0]);
    if (!code) throw UsageError("CODE holds a character that cp1251 lacks");
    return {{"name", js(GetSupplierFromCode(*code))}};
}

// The tab as the main window opens it, the model filter typed in (when given) and the make
// clicked in the make list.
void openMake(NewCarsForm& form, const Options& o) {
    form.CreateNewCarsLists();
    if (o.has("model-filter")) form.filters.e_FilterModel2.setText(o.text("model-filter"));
    const std::string make = o.text("make");
    Grid& list = form.gNCMarka;
    for (int r = list.fixedRows(); r < list.rowCount(); ++r) {
        if (list.cell(0, r) == make) {
            list.setSelectionSilently(r);
            form.gNCMarkaClick();
            return;
        }
    }
    throw CliError("The make '" + o.raw("make") + "' is not in the list");
}

nlohmann::json newModels(Context& ctx) {
    const Options o(ctx.args, {"make", "model-filter"}, {});
    if (!o.positional().empty() || !o.has("make")) {
        throw UsageError("new-models --make NAME [--model-filter T]");
    }
    FilterControls filters;
    NewCarsForm form(ctx.store, filters);
    openMake(form, o);
    const Grid& g = form.gNCModel;
    nlohmann::json models = nlohmann::json::array();
    for (int r = 1; r < g.rowCount(); ++r) {
        models.push_back({{"cell0", js(g.cell(0, r))},
                          {"price", js(g.cell(1, r))},
                          {"currency", js(g.cell(2, r))},
                          {"supplier", js(g.cell(3, r))},
                          {"height", g.rowHeight(r)}});
    }
    return {{"models", models}};
}

nlohmann::json newPrice(Context& ctx) {
    const Options o(ctx.args, {"make", "row", "model-filter"}, {});
    if (!o.positional().empty() || !o.has("make") || !o.has("row")) {
        throw UsageError("new-price --make NAME --row N [--model-filter T]");
    }
    FilterControls filters;
    NewCarsForm form(ctx.store, filters);
    openMake(form, o);
    const int row = o.number("row", 1);
    Grid& g = form.gNCModel;
    if (row < g.fixedRows() || row >= g.rowCount()) {
        throw UsageError("--row takes a row of the model list, " + std::to_string(g.fixedRows()) +
                         " to " + std::to_string(g.rowCount() - 1));
    }
    // A click on the row.
    g.setSelectionSilently(row);
    form.gNCModelClick();
    return {{"lModel", js(form.lModel.caption)},
            {"lPrice", js(form.lPrice.caption)},
            {"e_SupplierInfo", js(form.e_SupplierInfo.caption)},
            {"hint", js(form.e_SupplierInfo.hint)}};
}

const Registrar registrar({
    {"supplier", "CODE", supplier},
    {"new-models", "--make NAME [--model-filter T]", newModels},
    {"new-price", "--make NAME --row N [--model-filter T]", newPrice},
});

}  // namespace

}  // namespace cenoskop::cli
