#include "data_store.h"

#include <algorithm>

#include "cp1251.h"
#include "crypt.h"
#include "data/ui_text.h"
#include "errors.h"
#include "files.h"
#include "trace_log.h"

namespace cenoskop {

namespace {

// The make codes of the models whose upper-cased name begins with the filter, sorted. A make
// has such a model exactly when its code is among them, so one pass over ModelData answers for
// every make, where a scan per make would go through the table up to 82 times a keystroke.
std::vector<std::string_view> codesWithModel(const Table& modelData, std::string_view upperFilter) {
    std::vector<std::string_view> codes;
    for (int r = 0; r < modelData.rowCount(); ++r) {
        if (upperBeginsWith(modelData.cell(r, 2), upperFilter)) {
            codes.push_back(modelData.cell(r, 0));
        }
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// Deciphers every line of a data file where it lies, the file's bytes becoming the table's
// buffer: no copy of the text, and no second buffer as large as the file.
Table parseOwnedDataFile(std::string bytes, const TableShape& shape) {
    const size_t size = bytes.size();
    Table table;
    table.reserve(static_cast<size_t>(shape.rows), static_cast<size_t>(shape.columns), 0);
    table.takeBuffer(std::move(bytes));
    char* const base = table.buffer();
    forEachStoredLine(std::string_view(base, size), [&](std::string_view line) {
        const size_t offset = static_cast<size_t>(line.data() - base);
        UnCryptInPlace(base + offset, line.size());
        table.appendLineAt(offset + 4, line.size() - 4);
    });
    return table;
}

}  // namespace

std::string readIssueFile(const DataStore& store, const char* name) {
    ReadOnlyFile file(resolveIssuePath(store.folder, name));
    return readIssueFile(file, name);
}

std::string readIssueFile(ReadOnlyFile& file, const char* name) {
    if (file.size() > kMaxDataFileBytes) {
        throw Exception(std::string(name) + " is too large: " + std::to_string(file.size()) +
                        " bytes, more than the " + std::to_string(kMaxDataFileBytes) +
                        " a data file can hold");
    }
    return file.readAll();
}

Table parseDataFile(std::string_view bytes, const TableShape& shape) {
    return parseOwnedDataFile(std::string(bytes), shape);
}

Table loadDataFile(const DataStore& store, const TableShape& shape) {
    return parseOwnedDataFile(readIssueFile(store, shape.file), shape);
}

Table filterMakes(std::string_view bytes, const Table& modelData, const std::string& makeFilter,
                  const std::string& modelFilter) {
    Table makes;
    makes.reserve(static_cast<size_t>(kMarkaShape.rows), 2, bytes.size());
    std::vector<std::string_view> codes;
    if (!modelFilter.empty()) codes = codesWithModel(modelData, modelFilter);
    std::string plain;
    Table line;
    int lineNumber = 0;
    forEachStoredLine(bytes, [&](std::string_view stored) {
        ++lineNumber;
        UnCryptLine(stored, plain);
        line = Table();
        line.appendLine(plain);
        const int fields = line.fieldCount(0);
        if (fields < 2) {
            throw Exception("Data\\0.dat, line " + std::to_string(lineNumber) +
                            ": a make needs a code and a name");
        }
        const std::string_view code = line.cell(0, fields - 2);
        const std::string_view name = line.cell(0, fields - 1);
        if (!makeFilter.empty() && !upperBeginsWith(name, makeFilter)) return;
        if (!modelFilter.empty() && !std::binary_search(codes.begin(), codes.end(), code)) return;
        makes.appendRow({code, name});
    });
    return makes;
}

void GetModel(DataStore& store, Grid& gModel) {
    TraceLog("procedure GetModel;");
    gModel.setCell(0, 0, uiText("Valuation", "Модель ТС"));
    store.ModelData = loadDataFile(store, kModelShape);
    gModel.setRowCount(store.ModelCount() + 1);
}

void GetCost(DataStore& store) {
    TraceLog("procedure GetCost;");
    store.CostData = loadDataFile(store, kCostShape);
}

void GetComp(DataStore& store) {
    TraceLog("procedure GetComp;");
    store.CompData = loadDataFile(store, kCompShape);
}

void GetOb(DataStore& store) {
    TraceLog("procedure GetOb;");
    store.ObData = loadDataFile(store, kObShape);
}

void GetMarka(DataStore& store, const std::string& filterMarka, const std::string& filterModel,
              Grid& gMarka) {
    TraceLog("procedure GetMarka");
    const std::string& kCaption = uiText("Valuation", "Марка ТС");
    std::string remembered = gMarka.cell(0, gMarka.selectedRow());
    if (remembered == kCaption) remembered.clear();

    // The caption is written once the file is open, before a line of it is read. The new list
    // is built completely before anything else visible changes, so that a failing reload
    // leaves the table, its count and the list as they were.
    ReadOnlyFile file(resolveIssuePath(store.folder, kMarkaShape.file));
    gMarka.setCell(0, 0, kCaption);
    Table makes = filterMakes(readIssueFile(file, kMarkaShape.file), store.ModelData,
                              upperCase(filterMarka), upperCase(filterModel));
    store.MarkaData = std::move(makes);

    const int count = store.MarkaCount();
    for (int j = 0; j < count; ++j) {
        gMarka.setCell(0, j + 1, std::string(store.MarkaData.cell(j, 1)));
        gMarka.setCell(1, j + 1, std::string(store.MarkaData.cell(j, 0)));
    }
    gMarka.setRowCount(count + 1);
    if (gMarka.rowCount() > 1) gMarka.setFixedRows(1);
    RestoreSelection(store, gMarka, remembered);
}

void GetNC(DataStore& store, const std::string& filterMarka, const std::string& filterModel,
           Grid& gNCMarka) {
    TraceLog("procedure GetNC;");
    const std::string remembered = gNCMarka.cell(0, gNCMarka.selectedRow());
    // The caption comes before the file is read, so that a load that fails still shows it.
    gNCMarka.setCell(0, 0, uiText("Valuation", "Марка ТС"));
    Table loaded = loadDataFile(store, kNCShape);
    store.NCData = std::move(loaded);

    const std::string makeFilter = upperCase(filterMarka);
    const std::string modelFilter = upperCase(filterModel);
    int g = 1;
    std::string_view lastListed;
    bool anyListed = false;
    const Table& nc = store.NCData;
    for (int r = 0; r < store.NCCount(); ++r) {
        const std::string_view make = nc.cell(r, 0);
        if (!makeFilter.empty() && !upperBeginsWith(make, makeFilter)) continue;
        if (!modelFilter.empty() && !upperBeginsWith(nc.cell(r, 1), modelFilter)) continue;
        if (anyListed && make == lastListed) continue;
        gNCMarka.setCell(0, g, std::string(make));
        lastListed = make;
        anyListed = true;
        ++g;
    }
    gNCMarka.setRowCount(g);
    RestoreSelection(store, gNCMarka, remembered);
}

void RestoreSelection(DataStore& store, Grid& grid, const std::string& remembered) {
    if (remembered.empty() || grid.rowCount() <= 1) return;
    store.RestoringSelection = true;
    int found = -1;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == remembered) {
            found = r;
            break;
        }
    }
    try {
        if (found >= 0) grid.selectRow(found);
    } catch (...) {
        store.RestoringSelection = false;
        throw;
    }
    store.RestoringSelection = false;
    if (found < 0) grid.selectRow(1);
}

}  // namespace cenoskop
