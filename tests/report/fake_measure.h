// Measuring for layout tests: every character has the same advance, proportional to the size.
#pragma once

#include <cstdio>
#include <string>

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

}  // namespace cenoskop::report_testing
