// The six in-memory tables of the issue and their loaders. The tables are filled only here and
// read by everything else; a load that fails leaves the previous table untouched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grid.h"
#include "table.h"

namespace cenoskop {

struct DataStore {
    // The folder that holds "Data" (the program folder).
    std::filesystem::path folder;

    Table MarkaData;  // used-vehicle makes that passed the filters: code, name
    Table ModelData;  // models (modifications) with their characteristics
    Table CostData;   // prices by year of manufacture
    Table CompData;   // equipment items and their corrections
    Table ObData;     // options of a modification
    Table NCData;     // the new-vehicle price list

    int MarkaCount() const { return MarkaData.rowCount(); }
    int ModelCount() const { return ModelData.rowCount(); }
    int CostCount() const { return CostData.rowCount(); }
    int CompCount() const { return CompData.rowCount(); }
    int ObCount() const { return ObData.rowCount(); }
    int NCCount() const { return NCData.rowCount(); }

    // On only while a make list re-selects the previously selected make after a reload.
    bool RestoringSelection = false;
};

// Reserved sizes (rows × columns) of the tables as the issue's files are laid out.
struct TableShape {
    const char* file;
    int rows;
    int columns;
};
inline constexpr TableShape kMarkaShape{"Data\\0.dat", 82, 2};
inline constexpr TableShape kModelShape{"Data\\1.dat", 8346, 50};
inline constexpr TableShape kCostShape{"Data\\2.dat", 12133, 60};
inline constexpr TableShape kCompShape{"Data\\3.dat", 13562, 10};
inline constexpr TableShape kObShape{"Data\\4.dat", 12976, 4};
inline constexpr TableShape kNCShape{"Data\\5.dat", 3940, 5};

// A table finds its cells through 32-bit offsets into the file's text, so a data file holds at
// most this many bytes; a larger one would show garbage where its cells lie.
inline constexpr uint64_t kMaxDataFileBytes = UINT32_MAX;

// One data file of the issue ("Data\\1.dat") opened for reading. Raises EInOutError whose
// message names the file on a second line under the run time's text ("File not found\n…"), or
// Exception for a file larger than kMaxDataFileBytes, which is refused before it is read.
class ReadOnlyFile;
std::unique_ptr<ReadOnlyFile> openIssueFile(const DataStore& store, const char* name);
// The same under any folder: `name` relative to `base`.
std::unique_ptr<ReadOnlyFile> openIssueFile(const std::filesystem::path& base, const char* name);
// Its bytes.
std::string readIssueFile(const DataStore& store, const char* name);

// A message with the file and line it concerns on a second line (cp1251).
std::string withFileLine(const std::string& message, const std::filesystem::path& path, int line);

// Splits the bytes of a data file into its stored lines: a line ends at LF or CR LF, a line
// break at the very end starts no further line, and a byte 0x1A ends the file.
template <typename Visit>
void forEachStoredLine(std::string_view bytes, Visit&& visit) {
    const size_t eof = bytes.find('\x1A');
    if (eof != std::string_view::npos) bytes = bytes.substr(0, eof);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        start = next;
    }
}

// Deciphers every line of a data file's bytes into a new table. Raises ECryptError, naming the
// file and line on a second line.
Table parseDataFile(std::string_view bytes, const TableShape& shape);

// Reads and deciphers one data file of the issue. Raises EInOutError or ECryptError.
Table loadDataFile(const DataStore& store, const TableShape& shape);

// The make rows of "Data\0.dat" that pass the used-vehicle filters (both already upper-cased):
// a name that begins with the make filter and, with a model filter, a make that has a model in
// ModelData whose upper-cased name begins with it. Each row holds the code and the name, the
// last-but-one and the last field of its line.
Table filterMakes(std::string_view bytes, const Table& modelData, const std::string& makeFilter,
                  const std::string& modelFilter, const std::filesystem::path& path = "Data/0.dat");

// Reads "Data\\1.dat" into ModelData: GetModel without the model list's caption and trace line.
void LoadModels(DataStore& store);

// Loaders. Each writes its trace line on entry.
void GetModel(DataStore& store, Grid& gModel);
void GetCost(DataStore& store);
void GetComp(DataStore& store);
void GetOb(DataStore& store);

// One make of the used-vehicle make list (views into MarkaData).
struct ListedMake {
    std::string_view code, name;
};

// The used-vehicle makes the filter texts of e_FilterMarkaOld and e_FilterModelOld let through
// (as typed; the model filter looks at ModelData, which must be loaded): "Data\\0.dat" read
// again into MarkaData, and its rows in file order. `opened` runs once the file is open, before
// a line of it is read. A read that fails leaves MarkaData as it was.
std::vector<ListedMake> ListMakes(DataStore& store, const std::string& filterMarka,
                                  const std::string& filterModel,
                                  const std::function<void()>& opened = {});

// The new-vehicle makes the filter texts of e_FilterMarka2 and e_FilterModel2 let through (as
// typed): "Data\\5.dat" read again into NCData, every row of it, then each run of rows of one
// make that has a row passing both filters, once, in table order (views into NCData). Rows a
// filter skips do not end a run; a make whose rows are interrupted by another's is listed again.
std::vector<std::string_view> ListNewMakes(DataStore& store, const std::string& filterMarka,
                                           const std::string& filterModel);

// The used-vehicle makes: re-reads "Data\0.dat" with the filter texts of e_FilterMarkaOld and
// e_FilterModelOld, rebuilds gMarka (caption row, name and hidden code per make) and re-selects
// the make that was selected before.
void GetMarka(DataStore& store, const std::string& filterMarka, const std::string& filterModel,
              Grid& gMarka);

// The new-vehicle price list: lists in gNCMarka the makes of ListNewMakes and re-selects the
// make that was selected before.
void GetNC(DataStore& store, const std::string& filterMarka, const std::string& filterModel,
           Grid& gNCMarka);

// Re-selects the row whose column 0 equals `remembered` (row 1 when none does); the grid's
// click reaction runs when the selected row changes.
void RestoreSelection(DataStore& store, Grid& grid, const std::string& remembered);

}  // namespace cenoskop
