// A synthetic issue at the full reserved sizes of the tables, for benchmarks and load tests.
//
// It is varied deterministically from the records of the bundled sample issue, so it has the
// sample's kinds of text: Latin and Cyrillic makes and names, body, engine and drive codes of
// every kind, prices with gaps, decimal mileages, equipment groups with headings and "&" rows
// for one model, options typed by hand, new-vehicle groups with "::" headings and long
// descriptions. Every key holds: model ids are unique, every model has its price row, every
// "&" names a model of the issue and every model's make is listed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace cenoskop {

// Lines of Data\0.dat … Data\5.dat: the reserved rows of each table.
inline constexpr std::array<int, 6> kSyntheticLineCounts = {82, 8346, 12133, 13562, 12976, 3940};

struct SyntheticIssue {
    // The plain (deciphered) cp1251 records of 0.dat … 5.dat, each field ended by "#".
    std::array<std::vector<std::string>, 6> records;
    // The 90 lines of VINCode.dat.
    std::vector<std::string> vinCode;
};

// The same issue on every call. Raises Exception when the sample cannot be varied to the sizes.
SyntheticIssue synthesizeIssue();

// Writes the synthetic issue into `folder`/Data: 0.dat … 5.dat enciphered with CR LF line
// ends, and VINCode.dat. Returns the number of lines of each data file.
std::array<int, 6> writeSyntheticIssue(const std::filesystem::path& folder);

}  // namespace cenoskop
