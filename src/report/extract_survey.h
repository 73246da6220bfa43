// Every extract of an issue laid out and checked: the used-vehicle extract, with the options, of
// every model of every make at its first priced year, and the new-vehicle extract of every row of
// every make's list that has a price. The lists are driven as the main window drives them: a make
// clicked, then each of its models.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/data_store.h"
#include "data/date.h"
#include "extract_check.h"
#include "page_layout.h"
#include "page_model.h"

namespace cenoskop {

struct SurveyedExtract {
    std::string name;  // "used MODEL-ID" or "new MAKE ROW" (cp1251)
    const Report* report = nullptr;
    const LaidOutReport* pages = nullptr;
    std::vector<LayoutProblem> problems;
};

struct ExtractSurvey {
    int used = 0;   // used-vehicle extracts laid out
    int fresh = 0;  // new-vehicle extracts laid out
    int withProblems = 0;
};

// Lays out and checks every extract of the issue in `store` (its files are read as the main
// window reads them); `each` sees every extract with its problems. Raises the loaders' errors.
ExtractSurvey surveyExtracts(DataStore& store, const TextMeasure& measure, Date today,
                             const std::function<void(const SurveyedExtract&)>& each);

}  // namespace cenoskop
