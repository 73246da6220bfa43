/*
 * Lays out and checks every extract by driving the forms' grids as a user would: select a make,
 * click it, then select and click each of its models, then print. Both forms share one store, one
 * set of filters and one fixed clock. Each printed report goes to `check`, which lays it out,
 * finds its problems and hands it to `each`. Prints that yield no report are skipped and not
 * counted.
 */
#include "extract_survey.h"

#include <optional>

#include "data/filter_controls.h"
#include "report_form.h"

namespace cenoskop {

namespace {

void check(const std::string& name, const Report& report, const TextMeasure& measure,
           ExtractSurvey& survey, const std::function<void(const SurveyedExtract&)>& each) {
    // `pages` is local, and `s` points to it and to `report`, so `each` must not keep those
    // pointers after it returns.
    const LaidOutReport pages = layoutReport(report, measure);
    SurveyedExtract s{name, &report, &pages, checkLayout(report, pages, measure)};
    if (!s.problems.empty()) ++survey.withProblems;
    if (each) each(s);
}

}  // namespace

ExtractSurvey surveyExtracts(DataStore& store, const TextMeasure& measure, Date today,
                             const std::function<void(const SurveyedExtract&)>& each) {
    ExtractSurvey survey;
    FilterControls filters;
    UsedCarsForm used(store, filters);
    NewCarsForm fresh(store, filters);
    // Both clocks return `today`, so every extract in one survey carries the same date.
    used.clock = [today] { return today; };
    ReportForm rep;
    rep.clock = [today] { return today; };
    Dialogs dialogs;
    // Every confirmation answers yes, so no question can stop the survey.
    dialogs.confirm = [](const std::string&, const std::string&) { return true; };

    used.FormCreate();
    for (int make = used.gMarka.fixedRows(); make < used.gMarka.rowCount(); ++make) {
        used.gMarka.setSelectionSilently(make);
        // The click fills `gModel` for the selected make, so the inner loop must read its row
        // count after this call.
        used.gMarkaClick();
        for (int model = used.gModel.fixedRows(); model < used.gModel.rowCount(); ++model) {
            // A make without models shows one empty row, which holds no model.
            if (used.gModel.cell(1, model).empty()) continue;
            used.gModel.setSelectionSilently(model);
            used.gModelClick();
            const std::optional<Report> report = bPrintClick(rep, used, fresh, 0, store, dialogs);
            if (!report) continue;  // no priced year
            ++survey.used;
            check("used " + used.gModel.cell(1, model), *report, measure, survey, each);
        }
    }

    fresh.CreateNewCarsLists();
    for (int make = fresh.gNCMarka.fixedRows(); make < fresh.gNCMarka.rowCount(); ++make) {
        fresh.gNCMarka.setSelectionSilently(make);
        fresh.gNCMarkaClick();
        for (int row = fresh.gNCModel.fixedRows(); row < fresh.gNCModel.rowCount(); ++row) {
            fresh.gNCModel.setSelectionSilently(row);
            fresh.gNCModelClick();
            const std::optional<Report> report = bPrintClick(rep, used, fresh, 1, store, dialogs);
            if (!report) continue;  // no price
            ++survey.fresh;
            // A new-vehicle extract is named by its make's first cell and its row number.
            check("new " + fresh.gNCMarka.cell(0, make) + " " + std::to_string(row), *report,
                  measure, survey, each);
        }
    }
    return survey;
}

}  // namespace cenoskop
