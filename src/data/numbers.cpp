#include "numbers.h"

#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#ifdef _WIN32
#include <locale>
#include <sstream>
#endif

#include "errors.h"
#include "ui_text.h"

namespace cenoskop {

// The decimal and rounding rules compute in the x87 80-bit extended format (64-bit mantissa).
// MSVC's long double is the 64-bit double and would give other figures: on Windows build with
// MinGW-w64 (GCC), as Qt's MinGW kit does.
static_assert(
    std::numeric_limits<long double>::digits == 64,
    "long double must be the 80-bit extended format: on Windows use the MinGW-w64 kit, not MSVC");

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the whole of `t` (sign, digits, ".", exponent) as an extended value. libstdc++'s
// from_chars keeps the full 64-bit mantissa only where the C library has uselocale; on Windows
// (MinGW) it reads a double, so there the stream conversion of the "C" locale reads the text,
// through the C library's extended strtold.
bool readExtended(std::string_view t, long double& v) {
#ifdef _WIN32
    std::istringstream in{std::string(t)};
    in.imbue(std::locale::classic());
    in >> v;
    return !in.fail() && in.peek() == std::char_traits<char>::eof();
#else
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && ptr == t.data() + t.size();
#endif
}

// Parses like the run time's integer conversion; false when the text is not a whole number.
bool parseInt(std::string_view text, int32_t& out, bool hexadecimalForms = true) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (!hexadecimalForms) {
        // Decimal digits only.
    } else if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return false;
    int64_t value = 0;
    const int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? hexDigit(text[i])
                                 : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return false;
        value = value * base + d;
        if (value > limit) return false;
    }
    if (base == 16 && value > 0x7FFFFFFFLL) value -= int64_t{1} << 32;  // hexadecimal wraps
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
    int32_t v = 0;
    if (!parseInt(text, v)) {
        throw EConvertError("'" + std::string(text) +
                            uiText("Errors", "' is not a valid integer value"));
    }
    return v;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
    int32_t v = 0;
    return parseInt(text, v) ? v : fallback;
}

int32_t DecimalStrToIntDef(std::string_view text, int32_t fallback) {
    int32_t v = 0;
    return parseInt(text, v, false) ? v : fallback;
}

bool TryStrToFloat(std::string_view text, long double& value) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return false;
    // Only sign, digits, one ".", and an exponent: no "inf", "nan" or hexadecimal forms.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return false;
        }
    }
    const bool plus = t.front() == '+';
    if (plus) t.remove_prefix(1);
    long double v = 0;
    if (!readExtended(t, v)) return false;
    if (plus && !t.empty() && (t.front() == '-' || t.front() == '+')) return false;
    value = v;
    return true;
}

long double StrToFloat(std::string_view text) {
    long double v = 0;
    if (!TryStrToFloat(text, v)) {
        throw EConvertError("'" + std::string(text) +
                            uiText("Errors", "' is not a valid floating point value"));
    }
    return v;
}

int64_t RoundHalfEven(long double value) {
    // The default rounding mode of the floating-point unit: to nearest, ties to even.
    const long double rounded = std::nearbyintl(value);
    // Beyond the integer range (or not a number) the run time's rounding fails, rather than
    // give a wrong figure.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) {
        throw EInvalidOp("Invalid floating point operation");
    }
    return static_cast<int64_t>(rounded);
}

double RoundTo1(double value) {
    const long double tenth = 0.1;  // the double nearest 0.1, widened exactly
    const long double quotient = static_cast<long double>(value) / tenth;
    const long double whole = static_cast<long double>(RoundHalfEven(quotient));
    return static_cast<double>(whole * tenth);
}

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string FloatToStr(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // std::to_chars writes "." whatever the process locale is (printf would follow it) where the
    // C library lets it; MinGW's falls back on printf for long double, which writes the decimal
    // point of the Windows regional settings: that one is put back to ".".
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc() ? end : buf);
    const std::string_view point = std::localeconv()->decimal_point;
    if (!point.empty() && point != ".") {
        if (const size_t at = s.find(point); at != std::string::npos)
            s.replace(at, point.size(), ".");
    }
    const auto ePos = s.find('e');
    if (ePos == std::string::npos) return s == "-0" ? "0" : s;
    // Scientific form as the run time writes it: "1.5E-7", "1E15".
    const std::string mantissa = s.substr(0, ePos);
    int exponent = 0;
    const char* digits = s.data() + ePos + 1;
    if (*digits == '+') ++digits;
    std::from_chars(digits, s.data() + s.size(), exponent);
    return mantissa + "E" + IntToStr(exponent);
}

}  // namespace cenoskop
