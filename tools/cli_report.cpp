// Commands that write the printed extracts as PDF files: extract, extract-new; and extract-all,
// which lays out and checks every extract of the issue.
#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "data/file_writes.h"
#include "equipment/comp_form.h"
#include "equipment/equipment_correction.h"
#include "qt/qt_text.h"
#include "report/extract_survey.h"
#include "report/report_form.h"
#include "report/report_painter.h"
#include "valuation/model_list.h"

namespace cenoskop::cli {

namespace {

// Qt's note that XDG_RUNTIME_DIR is not set (it takes a folder of its own then) tells a user of
// the tool nothing; standard error is for the tool's own errors. Other messages go on.
QtMessageHandler qtMessages = nullptr;
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (qtMessages) {
        qtMessages(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// The fonts need a Gui application, never a display: always the offscreen platform, whatever
// the environment names (a session's QT_QPA_PLATFORM=xcb without a display, over ssh or from
// cron, would otherwise abort the tool).
class GuiSession {
  public:
    GuiSession() {
        if (QGuiApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtMessages = qInstallMessageHandler(withoutRuntimeFolderNote);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

  private:
    int argc_ = 1;
    char name_[13] = "cenoskop-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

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

// The PDF written beside the target and renamed into place once whole; an existing file stays
// as it was when anything fails.
int writePdf(const Report& report, const std::string& target) {
    int pages = 0;
    replaceFile(
        target,
        [&](const std::filesystem::path& temporary) {
            pages = writeReportPdf(report, qsPath(temporary));
        },
        isWholePdf);
    return pages;
}

// The extract of the used-vehicle model --model as the tab shows it once the model is chosen:
// the files read in the order the main window reads them, the model found under its make.
UsedExtractSource usedExtractSource(Context& ctx, const Options& o, const std::string& id) {
    DataStore& store = ctx.store;
    LoadModels(store);
    GetCost(store);
    GetOb(store);
    const std::vector<ListedMake> makes = ListMakes(store, "", "");
    const std::optional<std::string_view> makeCode = MakeOfModel(store.ModelData, id);
    if (!makeCode) throw UsageError("no model with id " + o.raw("model") + " in Data\\1.dat");
    const auto make = std::find_if(makes.begin(), makes.end(),
                                   [&](const ListedMake& m) { return m.code == *makeCode; });
    if (make == makes.end()) {
        throw CliError("the make of model " + o.raw("model") + " is not in the make list");
    }
    const std::optional<ModelOfMake> model = FindListedModel(store.ModelData, id);
    if (!model) throw CliError("model " + o.raw("model") + " is not listed under its make");
    std::optional<std::string> year;
    if (o.has("year")) year = o.text("year");
    UsedExtractSource source = UsedExtractOf(store, *model, make->name, ctx.today, year);
    if (year && !source.year) {
        throw UsageError("model " + o.raw("model") + " has no price for the year " + o.raw("year"));
    }
    if (o.has("fitted")) {
        // The correction window of the model and year, with the listed rows ticked.
        if (!source.year)
            throw UsageError("--fitted: model " + o.raw("model") + " has no priced year");
        GetComp(store);
        const EquipmentSelection selection{
            std::string(model->model.id), std::string(model->model.group), 1,
            source.year->cells[kCostYear], source.year->cells[kCostAsking]};
        const CorrectionResult table = bModifClick(selection, store);
        if (table.message) {
            throw UsageError("--fitted: the model has no correction table (" +
                             toUtf8(table.message->text) + ")");
        }
        try {
            source.correction =
                extractCorrectionOf(fittedForm(selection, table.gComp, o.raw("fitted")));
        } catch (const FittedRowsError& e) {
            throw UsageError(e.what());
        }
    }
    return source;
}

nlohmann::json extract(Context& ctx) {
    const Options o(ctx.args, {"model", "year", "options", "fitted", "pdf"}, {});
    if (!o.positional().empty() || !o.has("model") || !o.has("pdf")) {
        throw UsageError(
            "extract --model ID [--year Y] [--options yes|no] [--fitted ROWS] --pdf FILE");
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
    const UsedExtractSource source = usedExtractSource(ctx, o, id);
    const auto report = UsedExtractReport(source, ctx.store, boxes.dialogs(), ctx.today);
    if (!report) throw Exception(boxes.refusal.value_or("no extract"));
    const int pages = writePdf(*report, pdf);
    return {{"pdf", pdf}, {"pages", pages}};
}

nlohmann::json extractNew(Context& ctx) {
    const Options o(ctx.args, {"make", "row", "pdf"}, {});
    if (!o.positional().empty() || !o.has("make") || !o.has("row") || !o.has("pdf")) {
        throw UsageError("extract-new --make NAME --row N --pdf FILE");
    }
    const std::string make = requiredText(o, "make");
    const std::string pdf = o.raw("pdf");
    const int listed = o.number("row", 1);
    GuiSession gui;
    const std::vector<NCModelRow> models = listNewModels(ctx.store, o);
    const int row = newModelRow(listed, models);
    const NCPriceLabels labels = newModelLabels(o, models, row);
    const auto report = NewExtractReport({make, models[static_cast<size_t>(row - 1)].text,
                                          labels.lModel, labels.lPrice, labels.supplier},
                                         ctx.today);
    if (!report) return {{"pdf", nullptr}};
    const int pages = writePdf(*report, pdf);
    return {{"pdf", pdf}, {"pages", pages}};
}

// A file name for an extract: its name with every character but letters and digits made "-".
std::string pdfName(const std::string& extract) {
    std::string name;
    for (const char c : toUtf8(extract)) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || (c & 0x80) != 0;
        name += plain ? c : '-';
    }
    return name + ".pdf";
}

nlohmann::json extractAll(Context& ctx) {
    const Options o(ctx.args, {"pdf-dir"}, {});
    if (!o.positional().empty()) throw UsageError("extract-all [--pdf-dir DIR]");
    std::optional<std::filesystem::path> pdfDir;
    if (o.has("pdf-dir")) {
        pdfDir = std::filesystem::path(o.raw("pdf-dir"));
        if (!std::filesystem::is_directory(*pdfDir)) {
            throw UsageError("--pdf-dir " + o.raw("pdf-dir") + " is not a folder");
        }
    }
    GuiSession gui;
    // Measured on a PDF device of the resolution the extracts are written with.
    QBuffer sink;
    QPdfWriter device(&sink);
    device.setResolution(1200);
    prepareReportDevice(device);
    const QtTextMeasure measure(&device);
    nlohmann::json problems = nlohmann::json::array();
    const ExtractSurvey survey =
        surveyExtracts(ctx.store, measure, ctx.today, [&](const SurveyedExtract& s) {
            if (s.problems.empty()) return;
            for (const LayoutProblem& p : s.problems) {
                nlohmann::json j = {{"extract", toUtf8(s.name)},
                                    {"problem", layoutProblemName(p.kind)},
                                    {"text", p.text},
                                    {"page", p.page + 1},
                                    {"detail", toUtf8(p.detail)}};
                if (!p.other.empty()) j["other"] = p.other;
                problems.push_back(std::move(j));
            }
            if (pdfDir) {
                writeReportPdf(*s.report, qsPath(*pdfDir / pdfName(s.name)));
            }
        });
    ctx.exitCode = problems.empty() ? 0 : 1;
    return {{"used", survey.used},
            {"new", survey.fresh},
            {"with_problems", survey.withProblems},
            {"problems", problems}};
}

const Registrar registrar({
    {"extract",
     "--model ID [--year Y] [--options yes|no] [--fitted ROWS] --pdf FILE (ROWS as for "
     "correction: the ticked equipment printed after the options)",
     extract},
    {"extract-new", "--make NAME --row N --pdf FILE", extractNew},
    {"extract-all",
     "[--pdf-dir DIR] (lays out every used-vehicle extract with options and every priced "
     "new-vehicle one; lists dropped text, broken words, text outside its label or band, "
     "overlaps; writes the PDF of each extract with a problem into DIR)",
     extractAll},
});

}  // namespace

}  // namespace cenoskop::cli
