// The number rules every figure depends on: reading, rounding and writing, as the printed
// guide computes them. Nothing else in the program formats or rounds on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cenoskop {

// Whole-number text as a 32-bit signed integer (leading blanks, a sign, decimal digits, or
// a "$"/"0x" hexadecimal form). Raises EConvertError "'x' is not a valid integer value".
int32_t StrToInt(std::string_view text);

// Whole-number text, or `fallback` when it is not one (no error).
int32_t StrToIntDef(std::string_view text, int32_t fallback);

// StrToIntDef without the hexadecimal forms: "$10" and "0x10" are not whole numbers here.
int32_t DecimalStrToIntDef(std::string_view text, int32_t fallback);

// Decimal text with "." as separator (blanks around it allowed, an exponent allowed) as an
// 80-bit extended value. Raises EConvertError "'x' is not a valid floating point value".
long double StrToFloat(std::string_view text);

// StrToFloat without the error, for checks over many cells: false when the text is not a
// decimal number.
bool TryStrToFloat(std::string_view text, long double& value);

// Nearest whole number, an exact half to the even neighbour (62.5 → 62, 67.5 → 68). Raises
// EInvalidOp "Invalid floating point operation" when it lies beyond the 64-bit integer range.
int64_t RoundHalfEven(long double value);

// One decimal: the value divided by the stored double 0.1 in extended precision, rounded half
// to even, multiplied back by the same 0.1 and stored as a double (18.75 → 18.7).
double RoundTo1(double value);

// Plain decimal form of a whole number.
std::string IntToStr(int64_t value);

// Shortest general form with at most 15 significant digits and "." as separator
// (15.0 → "15", 18.7 → "18.7", 1e15 → "1E15").
std::string FloatToStr(long double value);

}  // namespace cenoskop
