// Commands that write the printed extracts as PDF files: extract, extract-new.
#include <QGuiApplication>
#include <QString>
#include <memory>
#include <optional>

#include "cli.h"
#include "data/errors.h"
#include "newcars/new_cars_form.h"
#include "report/report_form.h"
#include "report/report_painter.h"
#include "valuation/filter_controls.h"
#include "valuation/used_cars_form.h"

namespace cenoskop::cli {

namespace {

// The fonts need a Gui application; without a display platform chosen, the offscreen one.
class GuiSession {
  public:
    GuiSession() {
        if (QGuiApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

  private:
    int argc_ = 1;
    char name_[13] = "cenoskop-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

std::string requiredText(const Options& o, const char* name) {
    if (!o.has(name) || o.raw(name).empty()) {
        throw UsageError(std::string("--") + name + " is required");
    }
    return o.text(name);
}

// The message boxes of the handler: the options question answered from the command line, a
// refusal kept to be reported as the command's error.
struct CliDialogs {
    bool answer = true;
    std::optional<std::string> refusal;
    Dialogs dialogs() {
        Dialogs d;
        d.confirm = [this](const std::string&, const std::string&) { return answer; };
        d.information = [this](const std::string& text, const std::string&) { refusal = text; };
        return d;
    }
};

// Selects a row of a grid by the text of one of its cells, without any reaction.
bool selectRowWith(Grid& grid, int column, const std::string& text) {
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
        if (grid.cell(column, r) == text) {
            grid.setSelectionSilently(r);
            return true;
        }
    }
    return false;
}

// The used-vehicle tab with the model clicked in its make's list.
void openModel(UsedCarsForm& used, const std::string& id, const std::string& rawId) {
    DataStore& store = used.store;
    GetModel(store, used.gModel);
    GetCost(store);
    GetOb(store);
    used.GetMarka();
    const Table& models = store.ModelData;
    std::string make;
    bool found = false;
    for (int r = 0; r < models.rowCount() && !found; ++r) {
        if (models.cell(r, 1) == id) {
            make = std::string(models.cell(r, 0));
            found = true;
        }
    }
    if (!found) throw UsageError("no model with id " + rawId + " in Data\\1.dat");
    if (!selectRowWith(used.gMarka, 1, make)) {
        throw Exception("the make of model " + rawId + " is not in the make list");
    }
    used.GetModelFromMarka();
    if (!selectRowWith(used.gModel, 1, id)) {
        throw Exception("model " + rawId + " is not listed under its make");
    }
    used.gModelClick();
}

nlohmann::json extract(Context& ctx) {
    const Options o(ctx.args, {"model", "year", "options", "pdf"}, {});
    if (!o.positional().empty() || !o.has("model") || !o.has("pdf")) {
        throw UsageError("extract --model ID [--year Y] [--options yes|no] --pdf FILE");
    }
    const std::string id = requiredText(o, "model");
    const std::string pdf = o.raw("pdf");
    CliDialogs boxes;
    if (o.has("options")) {
        const std::string answer = o.raw("options");
        if (answer != "yes" && answer != "no") throw UsageError("--options takes yes or no");
        boxes.answer = answer == "yes";
    }
    GuiSession gui;
    FilterControls filters;
    UsedCarsForm used(ctx.store, filters);
    NewCarsForm newCars(ctx.store, filters);
    used.clock = [&ctx] { return ctx.today; };
    openModel(used, id, o.raw("model"));
    if (o.has("year") && !selectRowWith(used.gCost, 0, o.text("year"))) {
        throw UsageError("model " + o.raw("model") + " has no price for the year " + o.raw("year"));
    }
    ReportForm rep;
    rep.clock = [&ctx] { return ctx.today; };
    const auto report = bPrintClick(rep, used, newCars, 0, ctx.store, boxes.dialogs());
    if (!report) throw Exception(boxes.refusal.value_or("no extract"));
    const int pages = writeReportPdf(*report, QString::fromStdString(pdf));
    return {{"pdf", pdf}, {"pages", pages}};
}

nlohmann::json extractNew(Context& ctx) {
    const Options o(ctx.args, {"make", "row", "pdf"}, {});
    if (!o.positional().empty() || !o.has("make") || !o.has("row") || !o.has("pdf")) {
        throw UsageError("extract-new --make NAME --row N --pdf FILE");
    }
    const std::string make = requiredText(o, "make");
    const std::string pdf = o.raw("pdf");
    const int row = o.number("row", 1);
    GuiSession gui;
    FilterControls filters;
    UsedCarsForm used(ctx.store, filters);
    NewCarsForm newCars(ctx.store, filters);
    newCars.CreateNewCarsLists();
    if (!selectRowWith(newCars.gNCMarka, 0, make)) {
        throw Exception("The make '" + o.raw("make") + "' is not in the list");
    }
    newCars.gNCMarkaClick();
    Grid& models = newCars.gNCModel;
    if (row < models.fixedRows() || row >= models.rowCount()) {
        throw UsageError("--row takes a row of the model list, " +
                         std::to_string(models.fixedRows()) + " to " +
                         std::to_string(models.rowCount() - 1));
    }
    models.setSelectionSilently(row);
    newCars.gNCModelClick();
    CliDialogs boxes;
    ReportForm rep;
    rep.clock = [&ctx] { return ctx.today; };
    const auto report = bPrintClick(rep, used, newCars, 1, ctx.store, boxes.dialogs());
    if (!report) return {{"pdf", nullptr}};
    const int pages = writeReportPdf(*report, QString::fromStdString(pdf));
    return {{"pdf", pdf}, {"pages", pages}};
}

const Registrar registrar({
    {"extract", "--model ID [--year Y] [--options yes|no] --pdf FILE", extract},
    {"extract-new", "--make NAME --row N --pdf FILE", extractNew},
});

}  // namespace

}  // namespace cenoskop::cli
