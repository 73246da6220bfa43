// A cell's text through the number readers, and what is read through rounding and writing.
// Every text is either read or refused with the run time's message; nothing in between.
#include <cmath>
#include <string>

#include "data/errors.h"
#include "data/numbers.h"
#include "fuzz_targets.h"

namespace cenoskop::fuzz {
namespace {

// The error's text as the error box gets it: a C string, which ends at a NUL byte of the cell.
bool saysNot(const std::exception& e, std::string_view text, const char* what) {
    const std::string message = "'" + std::string(text) + "' is not a valid " + what + " value";
    return e.what() == message.substr(0, message.find('\0'));
}

void wholeNumber(std::string_view text) {
    bool read = true;
    int32_t value = 0;
    try {
        value = StrToInt(text);
    } catch (const EConvertError& e) {
        read = false;
        require(saysNot(e, text, "integer"), "integer message");
    }
    require(StrToIntDef(text, read ? value ^ 1 : 12345) == (read ? value : 12345),
            "StrToIntDef agrees with StrToInt");
    if (read) require(StrToInt(IntToStr(value)) == value, "a whole number reads back");
}

void decimalNumber(std::string_view text) {
    long double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError& e) {
        require(saysNot(e, text, "floating point"), "floating point message");
        return;
    }
    require(std::isfinite(value), "a decimal read is finite");
    // The shortest form with 15 digits reads back to a value that is written the same way
    // (within the range of the figures the program writes).
    const std::string written = FloatToStr(value);
    if (value == 0 || (std::fabs(value) < 1e300L && std::fabs(value) > 1e-300L)) {
        require(FloatToStr(StrToFloat(written)) == written, "written form is stable");
    }

    try {
        const int64_t whole = RoundHalfEven(value);
        require(std::fabs(static_cast<long double>(whole) - value) <= 0.5L, "nearest whole number");
    } catch (const Exception&) {
        require(!(std::fabs(value) < 0x1p62L), "only a value beyond the integer range fails");
    }
    try {
        const double tenth = RoundTo1(static_cast<double>(value));
        require(std::isfinite(tenth), "one decimal is finite");
        require(std::fabs(tenth - static_cast<double>(value)) <= 0.05 + std::fabs(tenth) * 1e-12,
                "nearest tenth");
    } catch (const Exception&) {
        require(!(std::fabs(value) < 0x1p58L), "only a value beyond the integer range fails");
    }
}

}  // namespace

int Numbers(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    wholeNumber(text);
    decimalNumber(text);
    return 0;
}

}  // namespace cenoskop::fuzz
