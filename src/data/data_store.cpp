#include "data_store.h"

#include <algorithm>
#include <memory>

#include "cp1251.h"
#include "crypt.h"
#include "errors.h"
#include "files.h"
#include "trace_log.h"
#include "ui_text.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

// ", строка N": the line of a file a message names, in the interface language.
std::string lineText(int line) {
    return uiText("Errors", ", строка ") + std::to_string(line);
}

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

// Deciphers one stored line where it lies and cuts it into a row of the table, whose loading
// buffer holds it at [start, start + size). A line that does not decipher names its file and
// line on a second line under the run time's text.
// A line longer than any record of an issue: the file is not read further, so that a file of
// one endless line costs neither the memory nor the time of reading it.
[[noreturn]] void refuseLongLine(const fs::path& path, int number) {
    throw ECryptError(withFileLine(uiText("Errors", "Строка длиннее ") +
                                       std::to_string(LineReader::kLongestLine) +
                                       uiText("Errors", " байт"),
                                   path, number));
}

void appendStoredLine(Table& table, size_t start, size_t size, const fs::path& path, int number) {
    // A line without the tag is no line of the issue, whatever its length.
    if (size > LineReader::kLongestLine &&
        table.loadingBuffer().compare(start, DataLineTag().size(), DataLineTag()) == 0) {
        refuseLongLine(path, number);
    }
    try {
        UnCryptInPlace(table.loadingBuffer().data() + start, size);
    } catch (const ECryptError& e) {
        throw ECryptError(withFileLine(e.what(), path, number));
    }
    table.appendLineAt(start + 4, size - 4);
}

// Reads and deciphers a data file a piece at a time into the table's own buffer: no copy of the
// text, memory the size of the file, and a file that is not the issue's stops at its first bad
// line without being read further. `bytes`, when given, is the file's content in memory.
Table readDataTable(ReadOnlyFile* file, std::string_view bytes, const TableShape& shape,
                    const fs::path& path) {
    const uint64_t size = file ? file->size() : bytes.size();
    Table table;
    table.reserve(static_cast<size_t>(shape.rows), static_cast<size_t>(shape.columns),
                  static_cast<size_t>(size));
    std::string& text = table.loadingBuffer();
    size_t lineStart = 0;
    int number = 0;
    bool ended = false;
    while (!ended) {
        const size_t had = text.size();
        const size_t room = static_cast<size_t>(std::min<uint64_t>(LineReader::kPiece, size - had));
        size_t n = 0;
        if (file) {
            text.resize(had + room);
            n = file->read(text.data() + had, room);
            text.resize(had + n);
        } else {
            text.append(bytes.substr(had, room));
            n = room;
        }
        if (n == 0) break;
        // A byte 0x1A ends the file.
        if (const size_t mark = text.find('\x1A', had); mark != std::string::npos) {
            text.resize(mark);
            ended = true;
        }
        for (size_t end; (end = text.find('\n', std::max(had, lineStart))) != std::string::npos;) {
            size_t length = end - lineStart;
            if (length > 0 && text[end - 1] == '\r') --length;
            appendStoredLine(table, lineStart, length, path, ++number);
            lineStart = end + 1;
        }
        // A line that does not begin with the tag fails at its first bytes, before the rest of
        // it is read.
        if (text.size() - lineStart >= 4 && text.compare(lineStart, 4, DataLineTag()) != 0) {
            appendStoredLine(table, lineStart, text.size() - lineStart, path, number + 1);
        }
        // A carriage return may still stand before the line feed.
        if (text.size() - lineStart > LineReader::kLongestLine + 1)
            refuseLongLine(path, number + 1);
    }
    // The last line, without a line break after it.
    if (lineStart < text.size()) {
        appendStoredLine(table, lineStart, text.size() - lineStart, path, ++number);
    }
    return table;
}

}  // namespace

std::string withFileLine(const std::string& message, const fs::path& path, int line) {
    return message + "\n" + pathText(path) + lineText(line);
}

std::unique_ptr<ReadOnlyFile> openIssueFile(const DataStore& store, const char* name) {
    return openIssueFile(store.folder, name);
}

std::unique_ptr<ReadOnlyFile> openIssueFile(const fs::path& base, const char* name) {
    const fs::path path = resolveIssuePath(base, name);
    std::unique_ptr<ReadOnlyFile> file;
    try {
        file = std::make_unique<ReadOnlyFile>(path);
    } catch (const EInOutError& e) {
        // The run time's text, and the file looked for below it.
        throw EInOutError(e.errorCode, std::string(e.what()) + "\n" + pathText(path));
    }
    if (file->size() > kMaxDataFileBytes) {
        throw Exception(std::string(name) + uiText("Errors", " слишком велик: ") +
                        std::to_string(file->size()) +
                        uiText("Errors", " байт, а файл данных вмещает не больше ") +
                        std::to_string(kMaxDataFileBytes));
    }
    return file;
}

std::string readIssueFile(const DataStore& store, const char* name) {
    return openIssueFile(store, name)->readAll();
}

Table parseDataFile(std::string_view bytes, const TableShape& shape) {
    return readDataTable(nullptr, bytes, shape, fs::path(toUtf8(shape.file)));
}

Table loadDataFile(const DataStore& store, const TableShape& shape) {
    const auto file = openIssueFile(store, shape.file);
    return readDataTable(file.get(), {}, shape, file->path());
}

Table filterMakes(std::string_view bytes, const Table& modelData, const std::string& makeFilter,
                  const std::string& modelFilter, const fs::path& path) {
    Table makes;
    makes.reserve(static_cast<size_t>(kMarkaShape.rows), 2, bytes.size());
    std::vector<std::string_view> codes;
    if (!modelFilter.empty()) codes = codesWithModel(modelData, modelFilter);
    std::string plain;
    Table line;
    int lineNumber = 0;
    forEachStoredLine(bytes, [&](std::string_view stored) {
        ++lineNumber;
        try {
            UnCryptLine(stored, plain);
        } catch (const ECryptError& e) {
            throw ECryptError(withFileLine(e.what(), path, lineNumber));
        }
        line = Table();
        line.appendLine(plain);
        const int fields = line.fieldCount(0);
        if (fields < 2) {
            throw Exception("Data\\0.dat" + lineText(lineNumber) +
                            uiText("Errors", ": у марки должны быть код и название"));
        }
        const std::string_view code = line.cell(0, fields - 2);
        const std::string_view name = line.cell(0, fields - 1);
        if (!makeFilter.empty() && !upperBeginsWith(name, makeFilter)) return;
        if (!modelFilter.empty() && !std::binary_search(codes.begin(), codes.end(), code)) return;
        makes.appendRow({code, name});
    });
    return makes;
}

void LoadModels(DataStore& store) {
    store.ModelData = loadDataFile(store, kModelShape);
}

void GetModel(DataStore& store, Grid& gModel) {
    TraceLog("procedure GetModel;");
    gModel.setCell(0, 0, uiText("Valuation", "Модель ТС"));
    LoadModels(store);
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

std::vector<ListedMake> ListMakes(DataStore& store, const std::string& filterMarka,
                                  const std::string& filterModel,
                                  const std::function<void()>& opened) {
    const auto file = openIssueFile(store, kMarkaShape.file);
    if (opened) opened();
    Table makes = filterMakes(file->readAll(), store.ModelData, upperCase(filterMarka),
                              upperCase(filterModel), file->path());
    store.MarkaData = std::move(makes);
    std::vector<ListedMake> listed;
    listed.reserve(static_cast<size_t>(store.MarkaCount()));
    for (int j = 0; j < store.MarkaCount(); ++j) {
        listed.push_back({store.MarkaData.cell(j, 0), store.MarkaData.cell(j, 1)});
    }
    return listed;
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
    const std::vector<ListedMake> makes =
        ListMakes(store, filterMarka, filterModel, [&] { gMarka.setCell(0, 0, kCaption); });
    const int count = static_cast<int>(makes.size());
    for (int j = 0; j < count; ++j) {
        gMarka.setCell(0, j + 1, std::string(makes[j].name));
        gMarka.setCell(1, j + 1, std::string(makes[j].code));
    }
    gMarka.setRowCount(count + 1);
    if (gMarka.rowCount() > 1) gMarka.setFixedRows(1);
    RestoreSelection(store, gMarka, remembered);
}

std::vector<std::string_view> ListNewMakes(DataStore& store, const std::string& filterMarka,
                                           const std::string& filterModel) {
    Table loaded = loadDataFile(store, kNCShape);
    store.NCData = std::move(loaded);

    const std::string makeFilter = upperCase(filterMarka);
    const std::string modelFilter = upperCase(filterModel);
    std::vector<std::string_view> listed;
    const Table& nc = store.NCData;
    for (int r = 0; r < store.NCCount(); ++r) {
        const std::string_view make = nc.cell(r, 0);
        if (!makeFilter.empty() && !upperBeginsWith(make, makeFilter)) continue;
        if (!modelFilter.empty() && !upperBeginsWith(nc.cell(r, 1), modelFilter)) continue;
        if (!listed.empty() && make == listed.back()) continue;
        listed.push_back(make);
    }
    return listed;
}

void GetNC(DataStore& store, const std::string& filterMarka, const std::string& filterModel,
           Grid& gNCMarka) {
    TraceLog("procedure GetNC;");
    const std::string remembered = gNCMarka.cell(0, gNCMarka.selectedRow());
    // The caption comes before the file is read, so that a load that fails still shows it.
    gNCMarka.setCell(0, 0, uiText("Valuation", "Марка ТС"));
    const std::vector<std::string_view> makes = ListNewMakes(store, filterMarka, filterModel);
    int g = 1;
    for (const std::string_view make : makes) gNCMarka.setCell(0, g++, std::string(make));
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
