// Commands over the option codes and the correction by equipment: lookup, strip, expand,
// options, correction.
#include <vector>

#include "cli.h"
#include "data/errors.h"
#include "data/issue.h"
#include "data/numbers.h"
#include "equipment/comp_form.h"
#include "equipment/equipment_correction.h"
#include "equipment/option_codes.h"
#include "valuation/price_table.h"

namespace cenoskop::cli {

namespace {

// Takes exactly one positional argument and converts it from UTF-8 to cp1251; any other count
// prints the given usage text, and text with a character cp1251 has no code for is refused as a
// usage error, not passed on altered.
std::string positionalText(const Options& o, const char* usage) {
    if (o.positional().size() != 1) throw UsageError(usage);
    const auto text = fromUtf8(o.positional()[0]);
    if (!text) throw UsageError("the text holds a character that cp1251 lacks");
    return *text;
}

nlohmann::json lookup(Context& ctx) {
    const Options o(ctx.args, {}, {});
    // The reply carries both the shown description and whether the code was recognised, so a
    // caller can tell a real description from the one given for an unknown code.
    const OptionLookup found = LookupOptionCode(positionalText(o, "lookup CODE"));
    return {{"description", js(shownDescription(found))}, {"unrecognised", found.unrecognised}};
}

nlohmann::json strip(Context& ctx) {
    const Options o(ctx.args, {}, {});
    return {{"text", js(StripParentheses(positionalText(o, "strip TEXT")))}};
}

nlohmann::json expand(Context& ctx) {
    const Options o(ctx.args, {"mode"}, {});
    const char* usage = "expand --mode 0|1 TEXT";
    // --mode must be given, and only 0 or 1 pass; any other number gets the usage text.
    if (!o.has("mode")) throw UsageError(usage);
    const int mode = o.number("mode", 0);
    if (mode != 0 && mode != 1) throw UsageError(usage);
    const ExpandedOptions out = ExpandOptionCodes(positionalText(o, usage), mode);
    return {{"codes", js(out.codes)}, {"descriptions", js(out.descriptions)}};
}

// One year row of the price grid, both cells kept as the text the grid shows.
struct ShownYear {
    std::string year;
    std::string price;
};

// The year rows of the price grid for the model, as the grid writes them.
std::vector<ShownYear> shownYears(const DataStore& store, std::string_view id) {
    std::vector<ShownYear> years;
    // A negative row means the model has no row in CostData, and the list stays empty.
    const int row = CostRowOf(store.CostData, id);
    if (row < 0) return years;
    for (const auto& [year, price] : PricedYears(store.CostData, row)) {
        // The price is read as a number and written back with IntToStr, so it is compared and
        // shown as the grid's integer text.
        years.push_back({IntToStr(year), IntToStr(StrToInt(price))});
    }
    return years;
}

// The model selected in its make's list (its first ModelData row) and the given year selected
// in the price grid, the first priced year when none is given.
EquipmentSelection selectModel(Context& ctx, const Options& o) {
    // Every file the correction reads is loaded before the model is looked up.
    LoadModels(ctx.store);
    GetCost(ctx.store);
    GetComp(ctx.store);
    GetOb(ctx.store);
    const std::string id = o.text("model");
    EquipmentSelection selection;
    int modelRow = -1;
    // The search stops at the first ModelData row whose column 1 equals the id, so a repeated id
    // always selects its first row.
    for (int r = 0; r < ctx.store.ModelCount() && modelRow < 0; ++r) {
        if (ctx.store.ModelData.cell(r, 1) == id) modelRow = r;
    }
    if (modelRow < 0) throw CliError("The model '" + o.raw("model") + "' is not in the issue");
    selection.modelId = id;
    selection.groupKey = std::string(ctx.store.ModelData.cell(modelRow, 18));

    const std::vector<ShownYear> years = shownYears(ctx.store, id);
    size_t index = 0;
    if (o.has("year")) {
        // The given year goes through the number parser and IntToStr before the text comparison,
        // so it matches the form shownYears writes.
        const std::string year = IntToStr(o.number("year", 0));
        while (index < years.size() && years[index].year != year) ++index;
        if (index == years.size()) {
            throw UsageError("--year " + o.raw("year") + " is not a priced year of the model");
        }
    }
    if (index < years.size()) {
        // Grid row 0 is the heading, so the Nth year (index N-1) is cost row N; for example, the
        // second listed year, index 1, selects row 2.
        selection.costRow = static_cast<int>(index) + 1;
        selection.year = years[index].year;
        selection.askingPrice = years[index].price;
    } else {
        // No year rows: the heading row stays selected.
        selection.year = CostCaptions()[0];
        selection.askingPrice = CostCaptions()[1];
    }
    return selection;
}

nlohmann::json message(const EquipmentMessage& m) {
    // A message without a caption takes the application's title.
    return {{"title", js(m.caption.empty() ? ApplicationTitle() : m.caption)},
            {"text", js(m.text)}};
}

nlohmann::json options(Context& ctx) {
    const Options o(ctx.args, {"model"}, {});
    if (!o.positional().empty() || !o.has("model")) throw UsageError("options --model ID");
    return message(bCompClick(selectModel(ctx, o), ctx.store));
}

nlohmann::json correction(Context& ctx) {
    const Options o(ctx.args, {"model", "year", "fitted"}, {});
    if (!o.positional().empty() || !o.has("model")) {
        throw UsageError("correction --model ID [--year Y] [--fitted ROWS]");
    }
    const EquipmentSelection selection = selectModel(ctx, o);
    const CorrectionResult result = bModifClick(selection, ctx.store);
    // A message from bModifClick means there is no table. With --fitted that is a usage error;
    // without it the message itself is the reply.
    if (result.message) {
        if (o.has("fitted")) {
            throw UsageError("--fitted: the model has no correction table (" +
                             toUtf8(result.message->text) + ")");
        }
        return message(*result.message);
    }
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < result.gComp.rowCount(); ++r) {
        nlohmann::json row = nlohmann::json::array();
        // Each row is read column first: four cells, columns 0 to 3.
        for (int c = 0; c < 4; ++c) row.push_back(js(result.gComp.cell(c, r)));
        rows.push_back(row);
    }
    nlohmann::json out = {{"rows", rows}};
    if (o.has("fitted")) {
        CompForm form;
        try {
            // A bad --fitted list is turned into a usage error, so it is reported the same way as
            // other argument mistakes.
            form = fittedForm(selection, result.gComp, o.raw("fitted"));
        } catch (const FittedRowsError& e) {
            throw UsageError(e.what());
        }
        out["fitted"] = form.tickedRows();
        out["sum"] = form.sum();
        out["asking_price"] = form.askingPrice();
        out["corrected_asking_price"] = form.correctedPrice();
    }
    return out;
}

const Registrar registrar({
    {"lookup", "CODE", lookup},
    {"strip", "TEXT", strip},
    {"expand", "--mode 0|1 TEXT", expand},
    {"options", "--model ID", options},
    {"correction",
     "--model ID [--year Y] [--fitted ROWS] (ROWS: indexes of the table's rows with an amount, "
     "comma-separated; adds their sum and the corrected asking price)",
     correction},
});

}  // namespace

}  // namespace cenoskop::cli
