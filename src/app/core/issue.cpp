#include "issue.h"

#include "data/cp1251.h"

namespace cenoskop {

const std::string& IssueMonth() {
    static const std::string text = cp(u8"август");
    return text;
}

const std::string& ApplicationTitle() {
    static const std::string text = cp(u8"ЦС - ") + std::to_string(IssueNumber);
    return text;
}

}  // namespace cenoskop
