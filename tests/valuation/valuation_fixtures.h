// Small fixtures of the valuation tests: ModelData and CostData lines built from a few named
// cells, tables in memory, and a tiny issue written into a temporary folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/table.h"
#include "data/trace_log.h"
#include "test_issue.h"

namespace cenoskop::valuation_testing {

using testing::kCostFields;
using testing::kModelFields;
using testing::plainLine;

// A ModelData line: make code, id, name and any further cells by column.
inline std::string modelLine(const std::u8string& make, const std::u8string& id,
                             const std::u8string& name, std::map<int, std::u8string> cells = {}) {
    cells[0] = make;
    cells[1] = id;
    cells[2] = name;
    return plainLine(kModelFields, cells);
}

// A CostData line: id, normative mileage, reduced new price and prices by year (2010…1970).
inline std::string costLine(const std::u8string& id, const std::u8string& normative,
                            const std::u8string& newPrice,
                            const std::map<int, std::u8string>& pricesByYear = {}) {
    std::map<int, std::u8string> cells{{0, id}, {1, normative}, {2, newPrice}};
    for (const auto& [year, price] : pricesByYear) cells[2013 - year] = price;
    return plainLine(kCostFields, cells);
}

// A label the computation wrote, in UTF-8, or "<unset>" for one it left as it was.
inline std::string shown(const std::optional<std::string>& s) {
    return s ? toUtf8(*s) : "<unset>";
}

inline Table tableOf(const std::vector<std::string>& lines) {
    Table t;
    for (const auto& l : lines) t.appendLine(l);
    return t;
}

// Data/0.dat … 5.dat in a temporary folder, each line enciphered and ended by CR LF; every file
// exists from the start, empty.
class TempIssue : public cenoskop::testing::TempIssue {
  public:
    TempIssue() {
        for (int f = 0; f <= 5; ++f) write(f, {});
    }
    // Writes file `number` from plain cp1251 lines.
    void write(int number, const std::vector<std::string>& plainLines) const {
        writeCp1251(number, plainLines);
    }
};

// A folder of this test process for the trace file: HOME points there, so the trace never
// touches the user's home. Removed when the test program ends.
inline void useTestTraceHome() {
    struct TraceHome {
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("cenoskop-val-home-" + std::to_string(::getpid()));
        TraceHome() {
            std::filesystem::create_directories(dir);
            ::setenv("HOME", dir.c_str(), 1);
        }
        ~TraceHome() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const TraceHome home;
}

// Runs `action` with the trace log open and returns the lines it traced.
template <typename Action>
std::vector<std::string> traced(Action&& action) {
    useTestTraceHome();
    TraceOpen();
    try {
        action();
    } catch (...) {
        TraceClose();
        throw;
    }
    TraceClose();
    std::ifstream in(TracePath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> lines;
    const std::string text = ss.str();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // The first line is the one TraceOpen writes.
    if (!lines.empty() && lines.front() == "TfMain.FormCreate") lines.erase(lines.begin());
    return lines;
}

}  // namespace cenoskop::valuation_testing
