// check: reads the six data files of an issue (never writing anything) and lists every problem
// that would make the program fail, show nonsense or silently lose data, with its file and line.
//
//   {"ok": BOOL, "files": {"0.dat": {"lines": N, "fields": F}, …},
//    "problems": [{"file": "1.dat", "line": N, "problem": TEXT}, …]}
//
// Lines count from 1; a problem of the whole file (it cannot be read) has line 0. "fields" is the
// field count most lines of the file have. A file that cannot be read is missing from "files".
// Exit 0 when there is no problem, 1 otherwise.
#include <algorithm>
#include <map>
#include <new>
#include <set>

#include "cli.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/numbers.h"

namespace cenoskop::cli {
namespace {

constexpr int kFileCount = 6;
constexpr TableShape kShapes[kFileCount] = {kMarkaShape, kModelShape, kCostShape,
                                            kCompShape,  kObShape,    kNCShape};

// Columns the checks read.
constexpr int kModelMake = 0, kModelId = 1, kModelDisplacement = 5, kModelClass = 10,
              kModelSaleClass = 25;
constexpr int kCostId = 0, kCostMileage = 1, kCostNewPrice = 2, kFirstYearColumn = 3,
              kLastYearColumn = 43, kYearOfColumnZero = 2013;
constexpr int kCompText = 2, kCompValue = 3;
constexpr int kObId = 0;
constexpr int kNCSupplier = 4, kFirstSupplier = 1, kLastSupplier = 97;
// Longest cell text quoted whole in a message.
constexpr size_t kQuotedLength = 40;

struct Problem {
    int file;
    int line;
    std::string text;  // UTF-8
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

std::string fileName(int file) {
    return std::to_string(file) + ".dat";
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

bool isWhole(std::string_view text) {
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Empty when the text reads as a decimal and survives `use`; otherwise why not.
template <typename Use>
std::string decimalFault(std::string_view text, Use&& use) {
    try {
        use(StrToFloat(text));
        return {};
    } catch (const EConvertError&) {
        return "is not a decimal number";
    } catch (const Exception&) {
        return "is too large to be rounded";
    }
}

class IssueCheck {
  public:
    explicit IssueCheck(const DataStore& store) : store_(store) {}

    nlohmann::json run() {
        for (int f = 0; f < kFileCount; ++f) readFile(f);
        checkMakes();
        checkModels();
        checkPrices();
        checkCorrections();
        checkOptions();
        checkNewVehicles();
        return report();
    }

  private:
    void add(int file, int line, std::string text) {
        problems_.push_back({file, line, std::move(text)});
    }
    void addAtRow(int file, int row, std::string text) {
        add(file, files_[file].lineOfRow[static_cast<size_t>(row)], std::move(text));
    }

    void readFile(int f) {
        CheckedFile& cf = files_[f];
        const TableShape& shape = kShapes[f];
        std::string bytes;
        try {
            bytes = readWholeFile(resolveIssuePath(store_.folder, shape.file));
        } catch (const Exception& e) {
            add(f, 0, std::string("cannot be read: ") + e.what());
            return;
        }
        cf.readable = true;
        checkEndOfFileByte(f, bytes);

        std::vector<int> fieldCounts;
        std::string plain;
        forEachStoredLine(bytes, [&](std::string_view stored) {
            const int line = ++cf.lines;
            if (line == shape.rows + 1) {
                add(f, line,
                    "more lines than the " + std::to_string(shape.rows) + " rows the table holds");
            }
            if (stored.find('\r') != std::string_view::npos) {
                add(f, line, "carriage return inside the line (lines end with LF or CR LF)");
            }
            try {
                UnCryptString(std::string(stored), plain);
            } catch (const ECryptError&) {
                add(f, line, decipherFault(stored));
                return;
            }
            cf.table.appendLine(plain);
            cf.lineOfRow.push_back(line);
            const int fields = cf.table.fieldCount(cf.table.rowCount() - 1);
            fieldCounts.push_back(fields);
            // A make line has its own rule below.
            if (f != 0 && fields > shape.columns) {
                add(f, line,
                    fieldCount(fields) + ", more than the " + std::to_string(shape.columns) +
                        " columns the table holds");
            }
        });
        cf.usualFields = mostCommon(fieldCounts);
        // Every make line has exactly a code and a name; elsewhere the lines must agree.
        for (size_t r = 0; r < fieldCounts.size(); ++r) {
            const int n = fieldCounts[r];
            if (f == 0 && n != 2) {
                add(f, cf.lineOfRow[r], fieldCount(n) + " where a make needs two (code and name)");
            } else if (f != 0 && n != cf.usualFields) {
                add(f, cf.lineOfRow[r],
                    fieldCount(n) + " where the other lines have " +
                        std::to_string(cf.usualFields));
            }
        }
    }

    // A 0x1A byte ends the file; anything but line breaks after it is never read.
    void checkEndOfFileByte(int f, std::string_view bytes) {
        const size_t eof = bytes.find('\x1A');
        if (eof == std::string_view::npos) return;
        const std::string_view rest = bytes.substr(eof);
        if (rest.find_first_not_of("\r\n\x1A") == std::string_view::npos) return;
        const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + eof, '\n'));
        add(f, line,
            "byte 0x1A ends the file here; the " + counted(rest.size() - 1, "byte") +
                " after it are not read");
    }

    static std::string decipherFault(std::string_view stored) {
        if (stored.empty()) return "blank line";
        if (stored.size() < DataLineTag().size()) {
            return "line of " + counted(stored.size(), "byte") +
                   ", too short for the tag ЦС60; it cannot be deciphered";
        }
        return "line does not begin with the tag ЦС60; it cannot be deciphered";
    }

    static int mostCommon(const std::vector<int>& counts) {
        std::map<int, int> seen;
        int best = 0, bestSeen = 0;
        for (int n : counts) {
            // Ties go to the count met first.
            if (++seen[n] > bestSeen) {
                bestSeen = seen[n];
                best = n;
            }
        }
        return best;
    }

    // Each id of a key column once; a repeat is reported on its own line.
    void checkUnique(int f, int column, const char* what) {
        const CheckedFile& cf = files_[f];
        std::map<std::string_view, int> first;
        for (int r = 0; r < cf.table.rowCount(); ++r) {
            const auto [it, fresh] = first.emplace(cf.table.cell(r, column), cf.lineOfRow[r]);
            if (!fresh) {
                addAtRow(f, r,
                         std::string(what) + " " + quoted(it->first) + " is also on line " +
                             std::to_string(it->second));
            }
        }
    }

    std::set<std::string_view> columnValues(int f, int column) const {
        std::set<std::string_view> values;
        const Table& t = files_[f].table;
        for (int r = 0; r < t.rowCount(); ++r) values.insert(t.cell(r, column));
        return values;
    }

    void checkMakes() {
        const CheckedFile& makes = files_[0];
        for (int r = 0; r < makes.table.rowCount(); ++r) {
            const int n = makes.table.fieldCount(r);
            // The loader takes the code from the last-but-one field.
            if (n >= 2) makeCodes_.insert(makes.table.cell(r, n - 2));
        }
    }

    void checkModels() {
        const CheckedFile& models = files_[1];
        if (!models.readable) return;
        checkUnique(1, kModelId, "model id");
        const std::set<std::string_view> priced = columnValues(2, kCostId);
        const Table& t = models.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view make = t.cell(r, kModelMake);
            if (files_[0].readable && makeCodes_.count(make) == 0) {
                addAtRow(1, r, "make code " + quoted(make) + " is not listed in 0.dat");
            }
            const std::string_view displacement = t.cell(r, kModelDisplacement);
            if (!displacement.empty() && !isWhole(displacement)) {
                addAtRow(1, r, "displacement " + quoted(displacement) + " is not a whole number");
            }
            const std::string_view vehicleClass = t.cell(r, kModelClass);
            if (!isWhole(vehicleClass)) {
                addAtRow(1, r, "vehicle class " + quoted(vehicleClass) + " is not a whole number");
            }
            const std::string_view saleClass = t.cell(r, kModelSaleClass);
            if (!isWhole(saleClass)) {
                addAtRow(1, r, "sale class " + quoted(saleClass) + " is not a whole number");
            } else if (const int32_t c = StrToInt(saleClass); c < 1 || c > 3) {
                addAtRow(1, r, "sale class " + quoted(saleClass) + " is not 1, 2 or 3");
            }
            const std::string_view id = t.cell(r, kModelId);
            if (files_[2].readable && priced.count(id) == 0) {
                addAtRow(1, r, "model id " + quoted(id) + " has no price row in 2.dat");
            }
        }
    }

    void checkPrices() {
        const CheckedFile& prices = files_[2];
        if (!prices.readable) return;
        checkUnique(2, kCostId, "model id");
        const std::set<std::string_view> models = columnValues(1, kModelId);
        const Table& t = prices.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view id = t.cell(r, kCostId);
            if (files_[1].readable && models.count(id) == 0) {
                addAtRow(2, r, "prices of model id " + quoted(id) + ", which 1.dat does not list");
            }
            const std::string_view mileage = t.cell(r, kCostMileage);
            if (const std::string fault =
                    decimalFault(mileage, [](long double v) { RoundTo1(static_cast<double>(v)); });
                !fault.empty()) {
                addAtRow(2, r, "normative mileage " + quoted(mileage) + " " + fault);
            }
            const std::string_view newPrice = t.cell(r, kCostNewPrice);
            if (!newPrice.empty() && newPrice != "0") {
                if (const std::string fault =
                        decimalFault(newPrice, [](long double v) { RoundHalfEven(v); });
                    !fault.empty()) {
                    addAtRow(2, r, "reduced new price " + quoted(newPrice) + " " + fault);
                }
            }
            for (int c = kFirstYearColumn; c <= kLastYearColumn; ++c) {
                const std::string_view price = t.cell(r, c);
                if (price.empty() || price == "0" || isWhole(price)) continue;
                addAtRow(2, r,
                         "price for " + std::to_string(kYearOfColumnZero - c) + " " +
                             quoted(price) + " is not a whole number");
            }
        }
    }

    void checkCorrections() {
        const CheckedFile& comp = files_[3];
        if (!comp.readable) return;
        const std::set<std::string_view> models = columnValues(1, kModelId);
        static const std::set<std::string> markers = {cp(u8"Нов."), cp(u8"Нов"), "", "S", "s", "-"};
        const Table& t = comp.table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view text = t.cell(r, kCompText);
            const std::string_view value = t.cell(r, kCompValue);
            if (text.find('&') == std::string_view::npos) {
                if (markers.count(std::string(value)) == 0 && !isWhole(value)) {
                    addAtRow(3, r,
                             "correction value " + quoted(value) +
                                 " is neither a whole number nor one of Нов., Нов, S, -");
                }
                continue;
            }
            // An item of one model: the id follows the "&".
            const std::string_view id = text.substr(1);
            if (files_[1].readable && models.count(id) == 0) {
                addAtRow(3, r,
                         "'&' refers to model id " + quoted(id) + ", which 1.dat does not list");
            }
            if (value.find('%') != std::string_view::npos &&
                !decimalFault(value.substr(0, value.size() - 1), [](long double) {}).empty()) {
                addAtRow(
                    3, r,
                    "correction value " + quoted(value) + " is not a decimal number followed by %");
            }
        }
    }

    void checkOptions() {
        const CheckedFile& options = files_[4];
        if (!options.readable || !files_[1].readable) return;
        const std::set<std::string_view> models = columnValues(1, kModelId);
        for (int r = 0; r < options.table.rowCount(); ++r) {
            const std::string_view id = options.table.cell(r, kObId);
            if (models.count(id) == 0) {
                addAtRow(4, r, "options of model id " + quoted(id) + ", which 1.dat does not list");
            }
        }
    }

    void checkNewVehicles() {
        const Table& t = files_[5].table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::string_view code = t.cell(r, kNCSupplier);
            // Read as the supplier directory reads it: anything but a whole number is 0.
            const int32_t n = StrToIntDef(code, 0);
            if (n < kFirstSupplier || n > kLastSupplier) {
                addAtRow(5, r, "supplier code " + quoted(code) + " is outside 1–97");
            }
        }
    }

    nlohmann::json report() {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const Problem& a, const Problem& b) {
                             return a.file != b.file ? a.file < b.file : a.line < b.line;
                         });
        nlohmann::json files = nlohmann::json::object();
        for (int f = 0; f < kFileCount; ++f) {
            if (!files_[f].readable) continue;
            files[fileName(f)] = {{"lines", files_[f].lines}, {"fields", files_[f].usualFields}};
        }
        nlohmann::json list = nlohmann::json::array();
        for (const Problem& p : problems_) {
            list.push_back({{"file", fileName(p.file)}, {"line", p.line}, {"problem", p.text}});
        }
        return {{"ok", problems_.empty()}, {"files", files}, {"problems", list}};
    }

    const DataStore& store_;
    CheckedFile files_[kFileCount];
    std::set<std::string_view> makeCodes_;
    std::vector<Problem> problems_;
};

nlohmann::json check(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (!o.positional().empty()) throw UsageError("check takes no positional arguments");
    nlohmann::json result;
    try {
        result = IssueCheck(ctx.store).run();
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
