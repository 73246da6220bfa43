/*
 * Looks up the issue's month and builds the application title from uiText and IssueNumber.
 */
#include "issue.h"

#include "data/ui_text.h"

namespace cenoskop {

const std::string& IssueMonth() {
    return uiText("Contents", "август");
}

std::string ApplicationTitle() {
    return uiText("Contents", "ЦС - ") + std::to_string(IssueNumber);
}

}  // namespace cenoskop
