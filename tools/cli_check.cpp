// check: reads the six data files of an issue (never writing anything) and lists every problem
// that would make the program fail, show nonsense or silently lose data, with its file and line.
//
//   {"ok": BOOL, "files": {"0.dat": {"lines": N, "fields": F}, …},
//    "problems": [{"file": "1.dat", "line": N, "problem": TEXT}, …]}
//
// Lines count from 1; a problem of the whole file (it cannot be read) has line 0. "fields" is the
// field count most lines of the file have. A file that cannot be read is missing from "files".
// At most 1000 problems of a file are listed, the first by line; when there are more, a last
// entry of line 0 says how many more ("3 more problems not listed"). Time and memory grow with
// the files, not with the number of problems. Exit 0 when there is no problem, 1 otherwise.
#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <queue>
#include <set>

#include "cli.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/numbers.h"
#include "data/record_text.h"
#include "data/vin_table.h"
#include "newcars/suppliers.h"
#include "valuation/price_table.h"

namespace cenoskop::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 6;
constexpr TableShape kShapes[kFileCount] = {kMarkaShape, kModelShape, kCostShape,
                                            kCompShape,  kObShape,    kNCShape};

// Columns the checks read.
constexpr int kModelMake = 0, kModelId = 1, kModelDisplacement = 5, kModelClass = 10,
              kModelSaleClass = 25;
constexpr int kCostId = 0, kCostMileage = 1, kCostNewPrice = 2;
constexpr int kCompText = 2, kCompValue = 3;
constexpr int kObId = 0;
constexpr int kNCSupplier = 4;
// The fields of a line that the program reads, per file: the make code and name; a model's
// columns up to its sale class; a price row's id, mileage and new price (the years may be
// missing); an equipment item's group, item, text and correction; an option's model and codes;
// a new-vehicle row's make, model, price, currency and supplier.
constexpr int kFieldsRead[kFileCount] = {2, kModelSaleClass + 1, kCostNewPrice + 1, kCompValue + 1,
                                         2, kNCSupplier + 1};
// Problems listed per file; the rest are counted.
constexpr size_t kListedProblems = 1000;
// Longest cell text quoted whole in a message.
constexpr size_t kQuotedLength = 40;

// The problems of one file: the first kListedProblems by line, in the order found within a
// line, and how many there are in all. A file of millions of faulty lines gives a report a
// person can read, in time and memory that do not grow with the faults: a problem's message is
// made only when it is kept.
class FileProblems {
  public:
    template <typename Text>
    void add(int line, Text& text) {
        const size_t order = total_++;
        const bool full = kept_.size() == kListedProblems;
        if (full && !(Entry{line, order, {}} < kept_.top())) return;
        Entry entry{line, order, std::string(text())};
        if (full) kept_.pop();
        kept_.push(std::move(entry));
    }
    // The kept problems by line: (line, message).
    std::vector<std::pair<int, std::string>> listed() const {
        auto heap = kept_;
        std::vector<std::pair<int, std::string>> list(heap.size());
        for (size_t i = list.size(); i-- > 0; heap.pop())
            list[i] = {heap.top().line, heap.top().text};
        return list;
    }
    size_t total() const { return total_; }

  private:
    struct Entry {
        int line;
        size_t order;
        std::string text;
        bool operator<(const Entry& o) const {
            return line != o.line ? line < o.line : order < o.order;
        }
    };
    std::priority_queue<Entry> kept_;
    size_t total_ = 0;
};

// The rows of one column of a table sorted by their text (rows of equal text in file order):
// four bytes a row, where a set of the texts takes ten times that.
class ColumnIndex {
  public:
    ColumnIndex() = default;
    ColumnIndex(const Table& table, int column) : table_(&table), column_(column) {
        rows_.resize(static_cast<size_t>(table.rowCount()));
        for (size_t r = 0; r < rows_.size(); ++r) rows_[r] = static_cast<uint32_t>(r);
        const auto byText = [&](uint32_t a, uint32_t b) { return text(a) < text(b); };
        // Ids usually come in order already.
        if (!std::is_sorted(rows_.begin(), rows_.end(), byText)) {
            std::stable_sort(rows_.begin(), rows_.end(), byText);
        }
    }
    bool contains(std::string_view value) const {
        const auto it =
            std::lower_bound(rows_.begin(), rows_.end(), value,
                             [&](uint32_t r, std::string_view v) { return text(r) < v; });
        return it != rows_.end() && text(*it) == value;
    }
    // Calls visit(row, firstRow) for every row whose text an earlier row already has.
    template <typename Visit>
    void forEachRepeat(Visit&& visit) const {
        for (size_t i = 1; i < rows_.size(); ++i) {
            size_t first = i - 1;
            while (i < rows_.size() && text(rows_[i]) == text(rows_[first])) {
                visit(static_cast<int>(rows_[i]), static_cast<int>(rows_[first]));
                ++i;
            }
        }
    }

  private:
    std::string_view text(uint32_t row) const {
        return table_->cell(static_cast<int>(row), column_);
    }
    const Table* table_ = nullptr;
    int column_ = 0;
    std::vector<uint32_t> rows_;
};

// One data file as the loaders would read it: the rows of the lines that decipher, each with
// its line number in the file.
struct CheckedFile {
    bool readable = false;
    int lines = 0;
    int usualFields = 0;
    Table table;
    std::vector<int> lineOfRow;
};

// The start-up table's file is checked after the six data files.
constexpr int kVinCodeSlot = kFileCount;

std::string fileName(int file) {
    return file == kVinCodeSlot ? "VINCode.dat" : std::to_string(file) + ".dat";
}

// A cell's text for a message: UTF-8 in single quotes, a long text cut short.
std::string quoted(std::string_view cp1251) {
    if (cp1251.size() <= kQuotedLength) return "'" + toUtf8(cp1251) + "'";
    return "'" + toUtf8(cp1251.substr(0, kQuotedLength)) + "…' (" + std::to_string(cp1251.size()) +
           " characters)";
}

// "1 field", "3 fields".
std::string counted(size_t n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}
std::string fieldCount(int n) {
    return counted(static_cast<size_t>(n), "field");
}

// Without an exception per cell: a file of a million faulty cells is checked in a second.
bool isWhole(std::string_view text) {
    return StrToIntDef(text, 0) == StrToIntDef(text, 1);
}

// Empty when the text reads as a decimal and survives `use`; otherwise why not.
template <typename Use>
std::string decimalFault(std::string_view text, Use&& use) {
    long double value = 0;
    if (!TryStrToFloat(text, value)) return "is not a decimal number";
    try {
        use(value);
        return {};
    } catch (const Exception&) {
        return "is too large to be rounded";
    }
}

class IssueCheck {
  public:
    // The data files in `folder` (the issue's Data folder).
    explicit IssueCheck(fs::path folder) : folder_(std::move(folder)) {}

    nlohmann::json run() {
        for (int f = 0; f < kFileCount; ++f) readFile(f);
        checkMakes();
        checkModels();
        checkPrices();
        checkCorrections();
        checkOptions();
        checkNewVehicles();
        checkVinCode();
        return report();
    }

  private:
    // A problem of a file at a line; `text` makes its message (UTF-8) only when it is listed.
    template <typename Text>
    void add(int file, int line, Text&& text) {
        problems_[file].add(line, text);
    }
    template <typename Text>
    void addAtRow(int file, int row, Text&& text) {
        add(file, files_[file].lineOfRow[static_cast<size_t>(row)], text);
    }

    void readFile(int f) {
        CheckedFile& cf = files_[f];
        try {
            const std::string name = fileName(f);
            // Said here in the report's own language rather than the program's.
            std::error_code ec;
            const uint64_t size = fs::file_size(resolveIssuePath(folder_, name), ec);
            if (!ec && size > kMaxDataFileBytes) {
                add(f, 0, [&] {
                    return "cannot be read: its " + std::to_string(size) +
                           " bytes are more than the " + std::to_string(kMaxDataFileBytes) +
                           " a data file may hold";
                });
                return;
            }
            const auto file = openIssueFile(folder_, name.c_str());
            cf.readable = true;
            // A piece at a time: memory is the table's text and one piece, whatever the size.
            LineReader lines(*file, true, DataLineTag());
            std::string_view stored;
            std::string plain;
            while (lines.next(stored)) {
                if (lines.cutShort()) {
                    files_[f].lines = lines.lineNumber();
                    add(f, lines.lineNumber(), [] { return tooLongText(); });
                    continue;
                }
                readLine(f, lines.lineNumber(), stored, plain);
            }
            // A 0x1A byte ends the file; anything but line breaks after it is never read.
            if (lines.endMarkHidesText()) {
                add(f, lines.endMarkLine(), [&] {
                    return "byte 0x1A ends the file here; the " +
                           counted(static_cast<size_t>(lines.bytesAfterEndMark()), "byte") +
                           " after it are not read";
                });
            }
        } catch (const Exception& e) {
            // The run time's text without the file's path below it: the report names the file.
            const std::string message = e.what();
            add(f, 0,
                [&] { return "cannot be read: " + toUtf8(message.substr(0, message.find('\n'))); });
            if (!cf.readable) return;
        }
        cf.usualFields = mostCommon(cf.table, kFieldsRead[f]);
        if (cf.lines == 0) {
            add(f, 0,
                [] { return std::string("holds no lines; the program would show no data of it"); });
        }
        // Every make line has exactly a code and a name; elsewhere the lines must agree.
        for (int r = 0; r < cf.table.rowCount(); ++r) {
            const int n = cf.table.fieldCount(r);
            if (f == 0 && n != 2) {
                add(f, cf.lineOfRow[r],
                    [&] { return fieldCount(n) + " where a make needs two (code and name)"; });
            } else if (f != 0 && n != cf.usualFields) {
                add(f, cf.lineOfRow[r], [&] {
                    return fieldCount(n) + " where the other lines have " +
                           std::to_string(cf.usualFields);
                });
            }
        }
    }

    void readLine(int f, int line, std::string_view stored, std::string& plain) {
        CheckedFile& cf = files_[f];
        const TableShape& shape = kShapes[f];
        cf.lines = line;
        if (line == shape.rows + 1) {
            add(f, line, [&] {
                return "more lines than the " + std::to_string(shape.rows) +
                       " rows the table holds";
            });
        }
        if (stored.find('\r') != std::string_view::npos) {
            add(f, line,
                [&] { return "carriage return inside the line (lines end with LF or CR LF)"; });
        }
        try {
            UnCryptLine(stored, plain);
        } catch (const ECryptError&) {
            add(f, line, [&] { return decipherFault(stored); });
            return;
        }
        // A carriage return inside the stored line is reported above already.
        if (stored.find('\r') == std::string_view::npos) {
            if (std::string fault = recordTextFault(plain); !fault.empty()) {
                add(f, line,
                    [&] { return std::move(fault) + "; unpack cannot write the record as text"; });
            }
        }
        cf.table.appendLine(plain);
        cf.lineOfRow.push_back(line);
        const int fields = cf.table.fieldCount(cf.table.rowCount() - 1);
        // A make line has its own rule below.
        if (f != 0 && fields > shape.columns) {
            add(f, line, [&] {
                return fieldCount(fields) + ", more than the " + std::to_string(shape.columns) +
                       " columns the table holds";
            });
        }
    }

    static std::string tooLongText() {
        return "line longer than " + std::to_string(LineReader::kLongestLine) +
               " bytes (64 KiB), the longest a line may be; it is not read";
    }

    static std::string decipherFault(std::string_view stored) {
        if (stored.empty()) return "blank line";
        if (stored.size() < DataLineTag().size()) {
            return "line of " + counted(stored.size(), "byte") + ", too short for the tag " +
                   toUtf8(DataLineTag()) + "; it cannot be deciphered";
        }
        return "line does not begin with the tag " + toUtf8(DataLineTag()) +
               "; it cannot be deciphered";
    }

    // The field count most rows have, of the rows that hold every field the program reads
    // (`needed`): a file of many short junk lines and a few good ones names the junk lines.
    // Without such a row, of all rows.
    static int mostCommon(const Table& table, int needed) {
        bool complete = false;
        for (int r = 0; r < table.rowCount() && !complete; ++r)
            complete = table.fieldCount(r) >= needed;
        std::map<int, int> seen;
        int best = 0, bestSeen = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const int n = table.fieldCount(r);
            if (complete && n < needed) continue;
            // Ties go to the count met first.
            if (++seen[n] > bestSeen) {
                bestSeen = seen[n];
                best = n;
            }
        }
        return best;
    }

    // Each id of a key column once; a repeat is reported on its own line.
    void checkUnique(int f, int column, const ColumnIndex& index, const char* what) {
        const CheckedFile& cf = files_[f];
        index.forEachRepeat([&](int row, int first) {
            addAtRow(f, row, [&] {
                return std::string(what) + " " + quoted(cf.table.cell(row, column)) +
                       " is also on line " +
                       std::to_string(cf.lineOfRow[static_cast<size_t>(first)]);
            });
        });
    }

    // The ids of 1.dat (column 1) and of 2.dat (column 0), made once.
    const ColumnIndex& modelIds() {
        if (!modelIds_) modelIds_.emplace(files_[1].table, kModelId);
        return *modelIds_;
    }
    const ColumnIndex& pricedIds() {
        if (!pricedIds_) pricedIds_.emplace(files_[2].table, kCostId);
        return *pricedIds_;
    }

    void checkMakes() {
        const CheckedFile& makes = files_[0];
        // Two makes of one code would both list that code's models.
        checkUnique(0, 0, ColumnIndex(makes.table, 0), "make code");
        for (int r = 0; r < makes.table.rowCount(); ++r) {
            const int n = makes.table.fieldCount(r);
            // The loader takes the code from the last-but-one field.
            if (n >= 2) makeCodes_.push_back(makes.table.cell(r, n - 2));
        }
        std::sort(makeCodes_.begin(), makeCodes_.end());
    }

    void checkModels() {
        const CheckedFile& models = files_[1];
        if (!models.readable) return;
        checkUnique(1, kModelId, modelIds(), "model id");
        const ColumnIndex& priced = pricedIds();
        const Table& t = models.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view make = t.cell(r, kModelMake);
            if (files_[0].readable &&
                !std::binary_search(makeCodes_.begin(), makeCodes_.end(), make)) {
                addAtRow(1, r,
                         [&] { return "make code " + quoted(make) + " is not listed in 0.dat"; });
            }
            const std::string_view displacement = t.cell(r, kModelDisplacement);
            if (!displacement.empty() && !isWhole(displacement)) {
                addAtRow(1, r, [&] {
                    return "displacement " + quoted(displacement) + " is not a whole number";
                });
            }
            const std::string_view vehicleClass = t.cell(r, kModelClass);
            if (!isWhole(vehicleClass)) {
                addAtRow(1, r, [&] {
                    return "vehicle class " + quoted(vehicleClass) + " is not a whole number";
                });
            }
            const std::string_view saleClass = t.cell(r, kModelSaleClass);
            if (!isWhole(saleClass)) {
                addAtRow(1, r, [&] {
                    return "sale class " + quoted(saleClass) + " is not a whole number";
                });
            } else if (const int32_t c = StrToInt(saleClass); c < 1 || c > 3) {
                addAtRow(1, r,
                         [&] { return "sale class " + quoted(saleClass) + " is not 1, 2 or 3"; });
            }
            const std::string_view id = t.cell(r, kModelId);
            if (files_[2].readable && !priced.contains(id)) {
                addAtRow(1, r,
                         [&] { return "model id " + quoted(id) + " has no price row in 2.dat"; });
            }
        }
    }

    void checkPrices() {
        const CheckedFile& prices = files_[2];
        if (!prices.readable) return;
        checkUnique(2, kCostId, pricedIds(), "model id");
        const Table& t = prices.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            // Rows of ids 1.dat does not list are read by nothing: the issue holds more price
            // rows than models. A model left without prices is reported on its own line.
            const std::string_view mileage = t.cell(r, kCostMileage);
            if (const std::string fault =
                    decimalFault(mileage, [](long double v) { RoundTo1(static_cast<double>(v)); });
                !fault.empty()) {
                addAtRow(2, r,
                         [&] { return "normative mileage " + quoted(mileage) + " " + fault; });
            }
            const std::string_view newPrice = t.cell(r, kCostNewPrice);
            if (!newPrice.empty() && newPrice != "0") {
                if (const std::string fault =
                        decimalFault(newPrice, [](long double v) { RoundHalfEven(v); });
                    !fault.empty()) {
                    addAtRow(2, r,
                             [&] { return "reduced new price " + quoted(newPrice) + " " + fault; });
                }
            }
            for (const PricedYear& priced : PricedYears(t, r)) {
                const std::string_view price = priced.price;
                // The run time also reads "-5", "$10" and "0x10" (16); the price table would
                // show them as they are written.
                const char* fault = !isWhole(price) ? "is not a whole number"
                                    : price.find_first_not_of("0123456789") != std::string::npos
                                        ? "is not written in decimal digits alone"
                                    : price[0] == '0' ? "has a leading zero"
                                                      : nullptr;
                if (!fault) continue;
                addAtRow(2, r, [&] {
                    return "price for " + std::to_string(priced.year) + " " + quoted(price) + " " +
                           fault;
                });
            }
        }
    }

    void checkCorrections() {
        const CheckedFile& comp = files_[3];
        if (!comp.readable) return;
        const ColumnIndex& models = modelIds();
        static const std::set<std::string> markers = {cp(u8"Нов."), cp(u8"Нов"), "", "S", "s", "-"};
        const Table& t = comp.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view text = t.cell(r, kCompText);
            const std::string_view value = t.cell(r, kCompValue);
            if (text.find('&') == std::string_view::npos) {
                if (markers.count(std::string(value)) == 0 && !isWhole(value)) {
                    addAtRow(3, r, [&] {
                        return "correction value " + quoted(value) +
                               " is neither a whole number nor one of Нов., Нов, S, -";
                    });
                }
                continue;
            }
            // An item of one model: the id follows the "&".
            const std::string_view id = text.substr(1);
            if (files_[1].readable && !models.contains(id)) {
                addAtRow(3, r, [&] {
                    return "'&' refers to model id " + quoted(id) + ", which 1.dat does not list";
                });
            }
            if (value.find('%') != std::string_view::npos &&
                !decimalFault(value.substr(0, value.size() - 1), [](long double) {}).empty()) {
                addAtRow(3, r, [&] {
                    return "correction value " + quoted(value) +
                           " is not a decimal number followed by %";
                });
            }
        }
    }

    void checkOptions() {
        const CheckedFile& options = files_[4];
        if (!options.readable || !files_[1].readable) return;
        const ColumnIndex& models = modelIds();
        for (int r = 0; r < options.table.rowCount(); ++r) {
            const std::string_view id = options.table.cell(r, kObId);
            if (!models.contains(id)) {
                addAtRow(4, r, [&] {
                    return "options of model id " + quoted(id) + ", which 1.dat does not list";
                });
            }
        }
    }

    void checkNewVehicles() {
        const Table& t = files_[5].table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view code = t.cell(r, kNCSupplier);
            // Read as the supplier directory reads it: anything but a whole number is 0.
            const int32_t n = DecimalStrToIntDef(code, 0);
            if (n < 1 || n > kSupplierCount) {
                addAtRow(5, r, [&] {
                    return "supplier code " + quoted(code) + " is outside 1–" +
                           std::to_string(kSupplierCount);
                });
            }
        }
    }

    // The program reads "DATA\\VINCode.dat" before its first window and does not start
    // without a whole one.
    void checkVinCode() {
        const fs::path path = resolveIssuePath(folder_, "VINCode.dat");
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) {
            add(kVinCodeSlot, 0, [] { return "missing; the program does not start without it"; });
            return;
        }
        try {
            const auto fault = vinCodeFileFault(path);
            if (!fault) return;
            if (fault->line == 0) {
                add(kVinCodeSlot, fault->lines + 1, [&] {
                    return "the file ends after " +
                           counted(static_cast<size_t>(fault->lines), "line") +
                           ", where the program reads " + std::to_string(kVinFileLines) +
                           "; the program does not start";
                });
            } else {
                add(kVinCodeSlot, fault->line, [&] {
                    return "line of " + counted(fault->length, "character") +
                           ", where the program takes 9; the program does not start";
                });
            }
        } catch (const Exception& e) {
            const std::string message = e.what();
            add(kVinCodeSlot, 0, [&] { return "cannot be read: " + toUtf8(message); });
        }
    }

    nlohmann::json report() {
        nlohmann::json files = nlohmann::json::object();
        nlohmann::json list = nlohmann::json::array();
        bool ok = true;
        for (int f = 0; f <= kVinCodeSlot; ++f) {
            if (f < kFileCount && files_[f].readable) {
                files[fileName(f)] = {{"lines", files_[f].lines},
                                      {"fields", files_[f].usualFields}};
            }
            const auto listed = problems_[f].listed();
            for (const auto& [line, text] : listed) {
                list.push_back({{"file", fileName(f)}, {"line", line}, {"problem", text}});
            }
            if (const size_t more = problems_[f].total() - listed.size(); more > 0) {
                list.push_back({{"file", fileName(f)},
                                {"line", 0},
                                {"problem", counted(more, "more problem") + " not listed"}});
            }
            ok = ok && problems_[f].total() == 0;
        }
        return {{"ok", ok}, {"files", files}, {"problems", list}};
    }

    fs::path folder_;
    CheckedFile files_[kFileCount];
    std::vector<std::string_view> makeCodes_;  // sorted
    FileProblems problems_[kFileCount + 1];
    std::optional<ColumnIndex> modelIds_, pricedIds_;
};

}  // namespace

nlohmann::json checkIssueFolder(const fs::path& folder) {
    return IssueCheck(folder).run();
}

namespace {

nlohmann::json check(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (!o.positional().empty()) throw UsageError("check takes no positional arguments");
    nlohmann::json result;
    try {
        // The Data folder as the program finds it ("DATA" copied from a disc too).
        result = checkIssueFolder(resolveIssuePath(ctx.store.folder, "Data\\0.dat").parent_path());
    } catch (const std::bad_alloc&) {
        throw Exception("not enough memory to check the issue");
    }
    ctx.exitCode = result["ok"].get<bool>() ? 0 : 1;
    return result;
}

const Registrar registrar({
    {"check", "(lists the problems of the data files; exit 1 when there is one)", check},
});

}  // namespace
}  // namespace cenoskop::cli
