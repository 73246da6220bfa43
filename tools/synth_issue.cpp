/*
 * Builds a synthetic issue by reading the six bundled sample tables and stretching each one to its
 * reserved line count with deterministic variations, so every call gives the same records.
 * Synthesizer's constructor loads the samples and works out the equipment-group key stride and
 * copy count. run() then makes the makes and the models; the model step records each model's
 * template row, variant, group copy and id in models_ and in the first-of-template maps. The
 * price, equipment and option steps read that state afterwards, so models() must run before them.
 * writeSyntheticIssue enciphers every record line, ends it with CR LF and writes the Data files,
 * plus VINCode.dat unenciphered.
 */
#include "synth_issue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/numbers.h"
#include "valuation/price_table.h"

namespace cenoskop {

namespace synth_detail {
// The sample issue's record file index.txt as it is in the source tree (UTF-8), compiled in.
std::string_view sampleRecordFile(int index);
}  // namespace synth_detail

namespace {
namespace fs = std::filesystem;

using Record = std::vector<std::string>;

// These are the table positions in SyntheticIssue::records and kSyntheticLineCounts, and the index
// given to sampleRecordFile.
enum FileIndex { kMakesFile, kModelsFile, kCostsFile, kCompsFile, kOptionsFile, kNewCarsFile };

// Columns the variation touches.
constexpr int kModelMake = 0;
constexpr int kModelId = 1;
constexpr int kModelName = 2;
constexpr int kModelGroup = 18;
constexpr int kCompGroup = 0;
constexpr int kCompText = 2;
constexpr int kCompValue = 3;
constexpr int kNewCarsMake = 0;
constexpr int kNewCarsDescription = 1;
constexpr int kNewCarsPrice = 2;

// Ids of generated models count up from here; modelId and unusedId share this base.
constexpr int kFirstModelId = 10001;
// Make codes of buses and lorries; the added makes take codes outside this range.
constexpr int kFirstBusLorryCode = 35;
constexpr int kLastBusLorryCode = 46;
// VINCode.dat gets exactly this many lines.
constexpr int kVinCodeLines = 90;

// Makes added to the sample's to reach the reserved count, each with the sample make whose
// models it varies.
struct AddedMake {
    // This is UTF-8 text; cp converts it before it is stored or compared.
    const char8_t* name;
    // Matched against the sample makes' names; when that make is absent or has no models, another
    // sample make lends its models.
    const char8_t* source;
};
// Taken in order from the front; only as many entries are used as the reserved make count exceeds
// the sample's.
constexpr AddedMake kAddedMakes[] = {
    {u8"Acura", u8"Honda"},      {u8"Alfa Romeo", u8"Fiat"},    {u8"Bentley", u8"Volkswagen"},
    {u8"BYD", u8"Chery"},        {u8"Cadillac", u8"Chevrolet"}, {u8"Chrysler", u8"Ford"},
    {u8"Dacia", u8"Renault"},    {u8"Daihatsu", u8"Toyota"},    {u8"Dodge", u8"Ford"},
    {u8"FAW", u8"Chery"},        {u8"Geely", u8"Chery"},        {u8"Great Wall", u8"SsangYong"},
    {u8"Hummer", u8"Chevrolet"}, {u8"Infiniti", u8"Nissan"},    {u8"Isuzu", u8"Mitsubishi"},
    {u8"Jaguar", u8"Volvo"},     {u8"Jeep", u8"Land Rover"},    {u8"Lancia", u8"Fiat"},
    {u8"Lifan", u8"Chery"},      {u8"Lincoln", u8"Ford"},       {u8"Maserati", u8"Porsche"},
    {u8"Mini", u8"BMW"},         {u8"Proton", u8"Mitsubishi"},  {u8"Rover", u8"Land Rover"},
    {u8"Saab", u8"Volvo"},       {u8"Seat", u8"Volkswagen"},    {u8"Smart", u8"Mercedes-Benz"},
    {u8"Tata", u8"Daewoo"},      {u8"ЕрАЗ", u8"ГАЗ"},           {u8"ИЖ", u8"Москвич"},
    {u8"КАвЗ", u8"Богдан"},      {u8"ЛуАЗ", u8"ЗАЗ"},           {u8"ПАЗ", u8"ЛАЗ"},
    {u8"РАФ", u8"ГАЗ"},          {u8"ТагАЗ", u8"ВАЗ"},          {u8"Урал", u8"КамАЗ"},
    {u8"Эталон", u8"Богдан"},    {u8"Рута", u8"ЛАЗ"},
};

// Words that tell the variants of one model apart, as trims and versions are named.
constexpr const char8_t* kVariantWords[] = {
    u8"Comfort",      u8"Elegance",    u8"Classic",   u8"Sport",     u8"Limited", u8"Prestige",
    u8"Base",         u8"Luxe",        u8"Active",    u8"Trend",     u8"Style",   u8"Plus",
    u8"(рестайлинг)", u8"(2006-2009)", u8"Long",      u8"Van",       u8"4x4",     u8"Люкс",
    u8"Норма",        u8"Стандарт",    u8"Турбо",     u8"Exclusive", u8"Premium", u8"Business",
    u8"Family",       u8"City",        u8"Executive", u8"GT",        u8"SE",      u8"Комфорт",
};

// Reads one sample table, converting each UTF-8 line with fromUtf8 and throwing on a line it
// cannot convert or on an empty table.
std::vector<Record> sampleRecords(int file) {
    std::vector<Record> records;
    int lineNumber = 0;
    forEachStoredLine(synth_detail::sampleRecordFile(file), [&](std::string_view line) {
        ++lineNumber;
        const std::optional<std::string> plain = fromUtf8(line);
        if (!plain) {
            throw Exception("sample " + std::to_string(file) + ".txt, line " +
                            std::to_string(lineNumber) + ": a character that cp1251 lacks");
        }
        Record record;
        // Every field is ended by '#', so text after the last '#' is dropped, and a line with no
        // '#' becomes an empty record.
        size_t start = 0;
        for (size_t hash = plain->find('#'); hash != std::string::npos;
             hash = plain->find('#', start)) {
            record.push_back(plain->substr(start, hash - start));
            start = hash + 1;
        }
        records.push_back(std::move(record));
    });
    if (records.empty()) throw Exception("sample " + std::to_string(file) + ".txt is empty");
    return records;
}

// This is the inverse of the split in sampleRecords: every field, the last included, is followed
// by '#'.
std::string joined(const Record& record) {
    std::string line;
    for (const std::string& field : record) {
        line += field;
        line += '#';
    }
    return line;
}

// Cell `column` of a record, growing the record when it is shorter.
std::string& field(Record& record, int column) {
    // Padding uses empty strings, so writing column 18 of a 3-field record yields 19 fields.
    if (record.size() <= static_cast<size_t>(column)) record.resize(column + 1);
    return record[column];
}

// An empty text is not all digits, so empty prices and keys are never treated as numbers.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits `total` in proportion to the weights, the leftover units going to the largest
// remainders (the earlier entry first on a tie).
std::vector<int> apportion(int total, const std::vector<int>& weights) {
    // Example: total 10 with weights {1,1,1} gives sum 3, base shares 3,3,3 and remainders 1,1,1;
    // the one leftover unit goes to the first entry, giving {4,3,3}.
    const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
    std::vector<int> shares(weights.size(), 0);
    // All-zero or empty weights give all-zero shares, so the shares then do not add up to total.
    if (sum == 0) return shares;
    std::vector<std::pair<long long, size_t>> remainders;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const long long scaled = static_cast<long long>(total) * weights[i];
        shares[i] = static_cast<int>(scaled / sum);
        given += shares[i];
        remainders.emplace_back(scaled % sum, i);
    }
    // A stable sort keeps equal remainders in their original order, which is what gives the
    // earlier entry the unit on a tie.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Each remainder is below sum, so fewer units are left over than there are weights and k stays
    // in range.
    for (int k = 0; k < total - given; ++k) ++shares[remainders[k].second];
    return shares;
}

// " word" naming variant v of a name (nothing for the original); past the word list the words
// come round again with a number.
std::string variantSuffix(int variant) {
    if (variant <= 0) return {};
    // There are 30 words. Variant 1 gives the first word; variant 31 gives k = 30, which wraps to
    // the first word again with " 2" appended.
    const size_t k = static_cast<size_t>(variant - 1);
    constexpr size_t words = std::size(kVariantWords);
    std::string suffix(" ");
    suffix += cp(kVariantWords[k % words]);
    if (k >= words) {
        suffix += ' ';
        suffix += IntToStr(static_cast<int64_t>(k / words) + 1);
    }
    return suffix;
}

// A whole price taken at `percent` and rounded to tens (at least 10); "0", empty and any other
// text stay as they are.
std::string scaledPrice(const std::string& text, int percent) {
    // Texts longer than eight characters and percent 100 are returned untouched, so originals keep
    // their exact prices.
    if (percent == 100 || !allDigits(text) || text == "0" || text.size() > 8) return text;
    const int64_t price = StrToInt(text);
    // Adding 500 before dividing by 1000 rounds to the nearest ten. Example: "12345" at 95 gives
    // 1172775 + 500, then /1000 = 1173, then ×10 = 11730.
    const int64_t scaled = (price * percent + 500) / 1000 * 10;
    // The floor of 10 keeps small prices from becoming 0. For example, "5" at 90 would otherwise
    // round to 0.
    return IntToStr(std::max<int64_t>(scaled, 10));
}

// Equipment group key `key` of copy `copy` of the sample's groups.
std::string groupKey(const std::string& key, int copy, int64_t stride) {
    // Copy 0 and empty keys stay as they are, so the first copy reproduces the sample's groups.
    if (key.empty() || copy == 0) return key;
    // Example: key "123", copy 2, stride 1000 gives 2123. A non-numeric key "A1" at copy 2 would
    // become "A1-2" instead.
    if (allDigits(key) && key.size() < 9) return IntToStr(StrToInt(key) + stride * copy);
    return key + "-" + IntToStr(copy);
}

bool lessUpper(const std::string& a, const std::string& b) {
    // This compares case-insensitively by unsigned bytes, so cp1251 letters at 0x80 and above sort
    // after every ASCII name.
    const std::string ua = upperCase(a), ub = upperCase(b);
    return std::lexicographical_compare(
        ua.begin(), ua.end(), ub.begin(), ub.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
}

bool isLatin(const std::string& name) {
    // Only the first byte decides, and a name is Latin when that byte is ASCII.
    return !name.empty() && static_cast<unsigned char>(name[0]) < 0x80;
}

// A make of the issue with the sample model rows it lists variants of; added marks one taken from
// kAddedMakes.
struct Make {
    std::string code;
    std::string name;
    std::vector<int> templates;  // sample model rows whose variants this make lists
    bool added = false;
};

// The 82 makes in the order of Data\0.dat: the sample's in their order, the added Latin makes
// sorted into the passenger-car makes at the front, the added Cyrillic ones into the Cyrillic
// makes at the end.
std::vector<Make> synthesizeMakes(const std::vector<Record>& sampleMakes,
                                  const std::vector<Record>& sampleModels) {
    std::vector<Make> makes;
    for (const Record& r : sampleMakes) {
        if (r.size() < 2) throw Exception("sample 0.txt: a make needs a code and a name");
        // The code and name are the record's last two fields, whatever comes before them.
        Make m{r[r.size() - 2], r[r.size() - 1], {}, false};
        for (size_t i = 0; i < sampleModels.size(); ++i) {
            if (!sampleModels[i].empty() && sampleModels[i][kModelMake] == m.code) {
                m.templates.push_back(static_cast<int>(i));
            }
        }
        makes.push_back(std::move(m));
    }
    // The sample's makes stay apart as the sources of the added ones.
    const std::vector<Make> sources = makes;
    // The added makes must exactly fill the reserved count, so a sample with too many makes, or
    // too few for kAddedMakes to fill, is rejected.
    const int wanted = kSyntheticLineCounts[kMakesFile] - static_cast<int>(makes.size());
    if (wanted < 0 || wanted > static_cast<int>(std::size(kAddedMakes))) {
        throw Exception("sample 0.txt: " + std::to_string(makes.size()) +
                        " makes cannot be varied to " +
                        std::to_string(kSyntheticLineCounts[kMakesFile]));
    }

    std::vector<std::string> usedCodes;
    for (const Make& m : makes) usedCodes.push_back(m.code);
    int nextCode = 1;
    // Hands out the lowest number from 1 upward that is neither a sample code nor in the bus and
    // lorry range. It records the code in usedCodes, so the next call skips it even though
    // nextCode stays on it.
    const auto freeCode = [&] {
        for (;; ++nextCode) {
            const std::string code = IntToStr(nextCode);
            const bool busLorry = nextCode >= kFirstBusLorryCode && nextCode <= kLastBusLorryCode;
            if (busLorry ||
                std::find(usedCodes.begin(), usedCodes.end(), code) != usedCodes.end()) {
                continue;
            }
            usedCodes.push_back(code);
            return code;
        }
    };

    for (int k = 0; k < wanted; ++k) {
        Make m{freeCode(), cp(kAddedMakes[k].name), {}, true};
        const std::string sourceName = cp(kAddedMakes[k].source);
        const Make* from = nullptr;
        for (const Make& source : sources) {
            if (source.name == sourceName) from = &source;
        }
        // A sample without that make lends the models of another one.
        for (size_t s = static_cast<size_t>(k); !from || from->templates.empty(); ++s) {
            if (s >= static_cast<size_t>(k) + sources.size()) {
                throw Exception("sample 1.txt holds no models");
            }
            from = &sources[s % sources.size()];
        }
        m.templates = from->templates;

        // Where the make's kind of names begins and ends in the list.
        size_t first = 0, last = 0;
        if (isLatin(m.name)) {
            while (last < makes.size() && isLatin(makes[last].name)) {
                const int code = StrToIntDef(makes[last].code, 0);
                if (!makes[last].added && code >= kFirstBusLorryCode && code <= kLastBusLorryCode) {
                    break;
                }
                ++last;
            }
        } else {
            while (first < makes.size() && isLatin(makes[first].name)) ++first;
            last = makes.size();
        }
        size_t at = first;
        while (at < last && !lessUpper(m.name, makes[at].name)) ++at;
        makes.insert(makes.begin() + static_cast<std::ptrdiff_t>(at), std::move(m));
    }
    return makes;
}

class Synthesizer {
  public:
    // All six samples are read here, so a missing or empty sample table fails at construction.
    Synthesizer()
        : sampleMakes_(sampleRecords(kMakesFile)),
          sampleModels_(sampleRecords(kModelsFile)),
          sampleCosts_(sampleRecords(kCostsFile)),
          sampleComps_(sampleRecords(kCompsFile)),
          sampleOptions_(sampleRecords(kOptionsFile)),
          sampleNewCars_(sampleRecords(kNewCarsFile)) {
        for (size_t t = 0; t < sampleModels_.size(); ++t) {
            if (sampleModels_[t].size() > kModelId) {
                // emplace keeps the first row when a sample model id repeats.
                templateOfId_.emplace(sampleModels_[t][kModelId], static_cast<int>(t));
            }
        }
        int64_t largestKey = 0;
        for (const Record& r : sampleComps_) {
            if (!r.empty() && allDigits(r[kCompGroup]) && r[kCompGroup].size() < 9) {
                largestKey = std::max<int64_t>(largestKey, StrToInt(r[kCompGroup]));
            }
        }
        while (groupStride_ <= largestKey) groupStride_ *= 10;
        // This is how many whole copies of the sample groups fit the reserved equipment count, and
        // at least one.
        groupCopies_ = std::max<int>(
            1, kSyntheticLineCounts[kCompsFile] / static_cast<int>(sampleComps_.size()));
    }

    SyntheticIssue run() {
        SyntheticIssue issue;
        const std::vector<Make> makes = synthesizeMakes(sampleMakes_, sampleModels_);
        for (const Make& m : makes)
            issue.records[kMakesFile].push_back(m.code + "#" + m.name + "#");
        models(makes, issue.records[kModelsFile]);
        costs(issue.records[kCostsFile]);
        comps(issue.records[kCompsFile]);
        options(issue.records[kOptionsFile]);
        newCars(issue.records[kNewCarsFile]);
        issue.vinCode = vinCode(makes);
        // Each table must match its reserved count exactly, or the whole issue is refused.
        for (size_t f = 0; f < issue.records.size(); ++f) {
            if (static_cast<int>(issue.records[f].size()) != kSyntheticLineCounts[f]) {
                throw Exception(std::to_string(f) +
                                ".dat: " + std::to_string(issue.records[f].size()) +
                                " lines instead of " + std::to_string(kSyntheticLineCounts[f]));
            }
        }
        return issue;
    }

  private:
    // One generated model, kept in output order; its index in models_ chooses its id.
    struct Model {
        int sampleRow;  // the sample model it varies
        int variant;    // 0: the sample's own name
        int groupCopy;  // which copy of the equipment groups it belongs to
        std::string id;
    };

    // Index i takes 10001+2i or 10002+2i, and unusedId takes the other. For example, i=0 gives
    // 10002 and unused 10001, while i=2 (74%11 = 8) gives 10005 and unused 10006. Ids stay
    // increasing and never clash.
    static std::string modelId(size_t i) {
        // Increasing ids with irregular gaps, as models dropped between issues leave them.
        const int64_t gap = (i * 37 % 11) < 5 ? 1 : 0;
        return IntToStr(kFirstModelId + 2 * static_cast<int64_t>(i) + gap);
    }
    // An id between the models' ids that no model has.
    static std::string unusedId(size_t i) {
        const int64_t gap = (i * 37 % 11) < 5 ? 0 : 1;
        return IntToStr(kFirstModelId + 2 * static_cast<int64_t>(i) + gap);
    }

    // Data\1.dat: every make's share of the models, in the order of the makes, each a variant
    // of one of the models of the make's sample make.
    void models(const std::vector<Make>& makes, std::vector<std::string>& out) {
        std::vector<int> weights;
        for (const Make& m : makes) {
            const int own = static_cast<int>(m.templates.size());
            // An added make weighs half its source make's model count but at least 3, so borrowed
            // makes list fewer models than the originals.
            weights.push_back(m.added ? std::max(3, own / 2) : own);
        }
        const std::vector<int> counts = apportion(kSyntheticLineCounts[kModelsFile], weights);
        for (size_t j = 0; j < makes.size(); ++j) {
            const Make& make = makes[j];
            for (int k = 0; k < counts[j]; ++k) {
                const int own = static_cast<int>(make.templates.size());
                // The template cycles through the make's rows, and each full pass raises the
                // variant. With 4 rows, k=9 takes row 1 as variant 2, in group copy (j+2) %
                // groupCopies_.
                Model model{make.templates[k % own], k / own,
                            static_cast<int>((j + static_cast<size_t>(k / own)) % groupCopies_),
                            modelId(models_.size())};
                // emplace keeps the first model met for each template and copy, and the equipment
                // step links "&" rows to that one.
                firstOfTemplateCopy_.emplace(std::make_pair(model.sampleRow, model.groupCopy),
                                             model.id);
                firstOfTemplate_.emplace(model.sampleRow, model.id);

                Record r = sampleModels_[model.sampleRow];
                field(r, kModelMake) = make.code;
                field(r, kModelId) = model.id;
                field(r, kModelName) += variantSuffix(model.variant);
                std::string& group = field(r, kModelGroup);
                group = groupKey(group, model.groupCopy, groupStride_);
                out.push_back(joined(r));
                models_.push_back(std::move(model));
            }
        }
    }

    // Data\2.dat: each model's prices (its sample model's, scaled a little per variant), and
    // between them rows of ids no model has, up to the reserved count.
    void costs(std::vector<std::string>& out) {
        // Sample price rows are keyed by their first field, the model id.
        std::map<std::string, const Record*> costOfId;
        for (const Record& r : sampleCosts_) {
            if (!r.empty()) costOfId[r[0]] = &r;
        }
        const size_t n = models_.size();
        // The rows left after one per model are spread as price rows for unused ids.
        const size_t extra = static_cast<size_t>(kSyntheticLineCounts[kCostsFile]) - n;
        for (size_t i = 0; i < n; ++i) {
            const Model& model = models_[i];
            const auto found = costOfId.find(sampleModels_[model.sampleRow][kModelId]);
            const Record& prices = found != costOfId.end()
                                       ? *found->second
                                       : sampleCosts_[model.sampleRow % sampleCosts_.size()];
            // Originals keep their prices; variants are scaled by 90 to 110 percent.
            const int percent = model.variant == 0 ? 100 : 90 + static_cast<int>(i * 7 % 21);
            out.push_back(joined(pricesOf(prices, model.id, percent)));
            // The integer floor steps up exactly extra times across i = 0 … n-1, so the extra rows
            // are spread evenly and the total lands on the reserved count.
            if ((i + 1) * extra / n > i * extra / n) {
                out.push_back(joined(pricesOf(prices, unusedId(i), 95 + static_cast<int>(i % 11))));
            }
        }
    }

    // Takes a copy of the sample row, puts the new id in the first field and scales only the year
    // columns that the row actually has.
    static Record pricesOf(Record prices, const std::string& id, int percent) {
        field(prices, 0) = id;
        for (int c = kCostFirstYearColumn;
             c <= kCostLastYearColumn && c < static_cast<int>(prices.size()); ++c) {
            prices[c] = scaledPrice(prices[c], percent);
        }
        return prices;
    }

    // Data\3.dat: copies of the sample's equipment groups under new keys, each "&" row naming
    // a model of the issue that varies the sample's model (one of the same group copy when
    // there is one).
    void comps(std::vector<std::string>& out) {
        const size_t wanted = static_cast<size_t>(kSyntheticLineCounts[kCompsFile]);
        // Whole copies of the sample groups are emitted until the count is reached, and the last
        // copy stops partway.
        for (int copy = 0; out.size() < wanted; ++copy) {
            for (const Record& sample : sampleComps_) {
                if (out.size() == wanted) break;
                Record r = sample;
                std::string& group = field(r, kCompGroup);
                group = groupKey(group, copy, groupStride_);
                std::string& text = field(r, kCompText);
                // An "&" row names a sample model id. It is rewritten to the issue model of the
                // same template in this group copy, else to any model of that template; an unknown
                // id is left as it is.
                if (!text.empty() && text[0] == '&') {
                    const auto t = templateOfId_.find(text.substr(1));
                    if (t != templateOfId_.end()) {
                        const auto same =
                            firstOfTemplateCopy_.find({t->second, copy % groupCopies_});
                        const auto any = firstOfTemplate_.find(t->second);
                        if (same != firstOfTemplateCopy_.end()) {
                            text = "&" + same->second;
                        } else if (any != firstOfTemplate_.end()) {
                            text = "&" + any->second;
                        }
                    }
                }
                std::string& value = field(r, kCompValue);
                // Copy 0 keeps its values; later copies scale them by 85 to 115 percent, as copy*5
                // binds before % 31.
                value = scaledPrice(value, copy == 0 ? 100 : 85 + copy * 5 % 31);
                out.push_back(joined(r));
            }
        }
    }

    // Data\4.dat: each model's options as its sample model has them, and further option texts
    // of the sample spread evenly over the models up to the reserved count.
    void options(std::vector<std::string>& out) {
        // Pointers into sampleOptions_ stay valid because that vector is not changed afterwards.
        std::map<std::string, std::vector<const std::string*>> textsOfId;
        std::vector<const std::string*> allTexts;
        for (const Record& r : sampleOptions_) {
            if (r.size() < 2) continue;
            textsOfId[r[0]].push_back(&r[1]);
            allTexts.push_back(&r[1]);
        }
        if (allTexts.empty()) throw Exception("sample 4.txt holds no options");
        const size_t n = models_.size();
        std::vector<const std::vector<const std::string*>*> own(n, nullptr);
        size_t ownTotal = 0;
        for (size_t i = 0; i < n; ++i) {
            const auto found = textsOfId.find(sampleModels_[models_[i].sampleRow][kModelId]);
            if (found != textsOfId.end()) {
                own[i] = &found->second;
                ownTotal += found->second.size();
            }
        }
        const size_t wanted = static_cast<size_t>(kSyntheticLineCounts[kOptionsFile]);
        // The sample options alone must not exceed the reserved count, as none are ever dropped.
        if (ownTotal > wanted) throw Exception("sample 4.txt: too many options to vary");
        const size_t extra = wanted - ownTotal;
        for (size_t i = 0; i < n; ++i) {
            const std::string& id = models_[i].id;
            if (own[i]) {
                for (const std::string* text : *own[i]) out.push_back(id + "#" + *text + "#");
            }
            // The same even floor spreading as in costs hands each model its share of the extra
            // texts, which add up to extra in total.
            const size_t more = (i + 1) * extra / n - i * extra / n;
            for (size_t k = 0; k < more; ++k) {
                // The extra texts are picked by a fixed stride over all sample texts, so each
                // model gets varied but repeatable options.
                out.push_back(id + "#" + *allTexts[(i * 31 + k * 17) % allTexts.size()] + "#");
            }
        }
    }

    // Data\5.dat: each run of rows of one make (or vehicle group) of the sample, grown to its
    // share of the reserved count by variants of its rows: headings and descriptions with a
    // trim word, prices scaled.
    void newCars(std::vector<std::string>& out) {
        // Consecutive rows with the same first field form one run. Rows of one make that are apart
        // in the sample become separate runs.
        std::vector<std::pair<size_t, size_t>> runs;  // first row, row count
        for (size_t r = 0; r < sampleNewCars_.size(); ++r) {
            const std::string& make = field(sampleNewCars_[r], kNewCarsMake);
            if (runs.empty() || field(sampleNewCars_[runs.back().first], kNewCarsMake) != make) {
                runs.emplace_back(r, 0);
            }
            ++runs.back().second;
        }
        std::vector<int> weights;
        for (const auto& run : runs) weights.push_back(static_cast<int>(run.second));
        const std::vector<int> counts = apportion(kSyntheticLineCounts[kNewCarsFile], weights);
        for (size_t b = 0; b < runs.size(); ++b) {
            for (int k = 0; k < counts[b]; ++k) {
                // Each full pass over a run raises the variant, and pass 0 copies the sample rows
                // unchanged.
                const int variant = k / static_cast<int>(runs[b].second);
                Record r = sampleNewCars_[runs[b].first + static_cast<size_t>(k) % runs[b].second];
                if (variant > 0) {
                    std::string& description = field(r, kNewCarsDescription);
                    // The trim word goes before a "::" heading marker, else before the first
                    // comma, else at the end.
                    const size_t heading = description.find("::");
                    const size_t at =
                        heading != std::string::npos ? heading : description.find(',');
                    description.insert(at == std::string::npos ? description.size() : at,
                                       variantSuffix(variant));
                    std::string& price = field(r, kNewCarsPrice);
                    // Variant prices are scaled by 96 to 108 percent.
                    price = scaledPrice(price, 96 + variant * 3 % 13);
                }
                out.push_back(joined(r));
            }
        }
    }

    // VINCode.dat: 90 lines of nine VIN characters and a make.
    static std::vector<std::string> vinCode(const std::vector<Make>& makes) {
        // The alphabet excludes I, O and Q.
        static constexpr std::string_view kVinCharacters = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
        std::vector<const Make*> latin;
        for (const Make& m : makes) {
            if (isLatin(m.name)) latin.push_back(&m);
        }
        std::vector<std::string> lines;
        // The seed is fixed, so the same VIN lines come out on every run.
        uint64_t state = 0x5EED60;
        for (int line = 0; line < kVinCodeLines; ++line) {
            std::string text;
            for (int k = 0; k < 9; ++k) {
                // A 64-bit linear congruential step; the character is taken from the upper bits,
                // after shifting by 33.
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                text += kVinCharacters[(state >> 33) % kVinCharacters.size()];
            }
            text += ' ';
            // Latin makes are assigned in turn, and "-" stands in when there are none.
            text += latin.empty() ? std::string("-") : latin[line % latin.size()]->name;
            lines.push_back(std::move(text));
        }
        return lines;
    }

    std::vector<Record> sampleMakes_, sampleModels_, sampleCosts_, sampleComps_, sampleOptions_,
        sampleNewCars_;
    std::map<std::string, int> templateOfId_;
    // Multiplied by ten in the constructor until it exceeds every numeric group key.
    int64_t groupStride_ = 10;
    int groupCopies_ = 1;
    std::vector<Model> models_;
    std::map<std::pair<int, int>, std::string> firstOfTemplateCopy_;
    std::map<int, std::string> firstOfTemplate_;
};

// The stream state is checked after close, so a failed final flush is reported too.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw Exception(pathText(path) + ": cannot be written");
}

}  // namespace

SyntheticIssue synthesizeIssue() {
    // A fresh Synthesizer on each call holds no state between calls.
    return Synthesizer().run();
}

std::array<int, 6> writeSyntheticIssue(const fs::path& folder) {
    const SyntheticIssue issue = synthesizeIssue();
    const fs::path data = folder / "Data";
    fs::create_directories(data);
    std::array<int, 6> counts{};
    for (size_t f = 0; f < issue.records.size(); ++f) {
        std::string bytes;
        int lineNumber = 0;
        for (const std::string& plain : issue.records[f]) {
            ++lineNumber;
            for (size_t p = 0; p < plain.size(); ++p) {
                // Checked on the plain bytes before enciphering, with 1-based positions, so the
                // error names the file, line and position.
                if (cipherForbidsPlainByte(static_cast<unsigned char>(plain[p]), p + 1)) {
                    throw Exception(std::to_string(f) + ".dat, line " + std::to_string(lineNumber) +
                                    ": a character that cannot be enciphered at position " +
                                    std::to_string(p + 1));
                }
            }
            bytes += CryptString(plain);
            bytes += "\r\n";
        }
        writeBytes(data / (std::to_string(f) + ".dat"), bytes);
        // The count is the number of lines written, which run() has already matched to
        // kSyntheticLineCounts.
        counts[f] = lineNumber;
    }
    std::string vin;
    for (const std::string& line : issue.vinCode) vin += line + "\r\n";
    writeBytes(data / "VINCode.dat", vin);
    return counts;
}

}  // namespace cenoskop
