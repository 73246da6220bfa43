// Measuring for layout tests: every character has the same advance, proportional to the size.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "report/page_layout.h"

namespace cenoskop::report_testing {

class FixedMeasure : public TextMeasure {
  public:
    // Advance of one character per point of size, and line height per point, in millimetres.
    explicit FixedMeasure(double advance = 0.2, double height = 0.4)
        : advance_(advance), height_(height) {}
    double textWidth(const ReportFont& font, std::string_view text) const override {
        return static_cast<double>(text.size()) * advance_ * font.pointSize;
    }
    double lineHeight(const ReportFont& font) const override { return height_ * font.pointSize; }
    std::string shortDate(const Date& d) const override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
        return buf;
    }

  private:
    double advance_;
    double height_;
};

inline const ReportFont kTen{"Arial", 10};

// A laid-out text of ten-point Arial at a place, with its lines.
inline ReportText placedText(std::string name, double left, double top, double width, double height,
                             std::vector<std::string> lines) {
    ReportText t;
    t.name = std::move(name);
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = height;
    t.font = kTen;
    t.lines = std::move(lines);
    return t;
}

}  // namespace cenoskop::report_testing
