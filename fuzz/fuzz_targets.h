// Entry functions of the fuzz targets. Each takes one input of arbitrary bytes, runs it through
// the code under test and checks what must hold for every input; a broken rule aborts. libFuzzer
// calls them through LLVMFuzzerTestOneInput (fuzz_main.cpp); the corpus replay of the ordinary
// test run calls them directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cenoskop::fuzz {

// Byte 0 chooses one of the six data files, the rest is that file: decipherment and loading
// (parseDataFile), and for the make file the make list with and without filters (filterMakes).
int DataFile(const uint8_t* data, size_t size);
// Option text (cp1251): StripParentheses, ExpandOptionCodes in both modes, LookupOptionCode.
int OptionText(const uint8_t* data, size_t size);
// A cell's text: StrToInt, StrToIntDef, StrToFloat, RoundTo1, RoundHalfEven, FloatToStr.
int Numbers(const uint8_t* data, size_t size);
// UTF-8 text records packed as the packer packs them, then loaded and unpacked again.
int PackRoundTrip(const uint8_t* data, size_t size);
// Both extracts with any model text and memo lines: layoutReport, checked by checkLayout.
int ExtractLayout(const uint8_t* data, size_t size);
// One plain record (cp1251): refused by pack and unpack exactly when a form of it breaks.
int PackRecords(const uint8_t* data, size_t size);

using Entry = int (*)(const uint8_t*, size_t);
struct Target {
    std::string_view name;  // also the name of its corpus folder
    Entry entry;
};
inline constexpr Target kTargets[] = {
    {"data_file", DataFile},
    {"option_text", OptionText},
    {"numbers", Numbers},
    {"pack_round_trip", PackRoundTrip},
    {"extract_layout", ExtractLayout},
    {"pack_records", PackRecords},
};

// Aborts with the rule that broke; a crash to libFuzzer, a failure to the replay.
[[noreturn]] void broken(const char* rule);
inline void require(bool holds, const char* rule) {
    if (!holds) broken(rule);
}

}  // namespace cenoskop::fuzz
