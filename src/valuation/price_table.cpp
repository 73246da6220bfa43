#include "price_table.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "data/cp1251.h"
#include "data/numbers.h"
#include "data/trace_log.h"
#include "data/ui_text.h"

namespace cenoskop {

namespace {

constexpr int kYearOfColumnZero = 2013;
// Makes whose models are buses and lorries, which have a mileage category.
constexpr int kFirstBusLorryMake = 35;
constexpr int kLastBusLorryMake = 45;

bool noValue(std::string_view cell) {
    return cell.empty() || cell == "0";
}

// Calls visit(year, price cell) for each priced year of the row, newest first.
template <typename Visit>
void forEachPricedYear(const Table& CostData, int row, Visit&& visit) {
    for (int c = kCostFirstYearColumn; c <= kCostLastYearColumn; ++c) {
        const std::string_view price = CostData.cell(row, c);
        if (!noValue(price)) visit(kYearOfColumnZero - c, price);
    }
}

// Expected mileage today of a vehicle made in `year`, thousand km, rounded to one decimal.
double expectedMileage(int year, double normative, const Date& today) {
    const int months = 12 * (today.year - year) + today.month - 5;
    const long double mileage = static_cast<long double>(months) / 12 * normative;
    return RoundTo1(static_cast<double>(mileage));
}

// The decline of the sale price from the reduced new price, in whole percent, or "-" without
// a reduced new price.
std::string declineText(int64_t sale, int64_t newPrice) {
    if (newPrice == 0) return "-";
    const long double ratio =
        static_cast<long double>(sale) * 100 / static_cast<long double>(newPrice);
    return IntToStr(100 - RoundHalfEven(ratio));
}

}  // namespace

int MostPricedYears(const Table& CostData) {
    int most = 0;
    for (int r = 0; r < CostData.rowCount(); ++r) {
        int years = 0;
        forEachPricedYear(CostData, r, [&years](int, std::string_view) { ++years; });
        most = std::max(most, years);
    }
    return most;
}

int CostRowOf(const Table& CostData, std::string_view modelId) {
    int found = -1;
    for (int r = 0; r < CostData.rowCount(); ++r) {
        if (CostData.cell(r, 0) == modelId) found = r;
    }
    return found;
}

std::vector<PricedYear> PricedYears(const Table& CostData, int row) {
    std::vector<PricedYear> years;
    forEachPricedYear(CostData, row, [&years](int year, std::string_view price) {
        years.push_back({year, price});
    });
    return years;
}

const std::vector<std::string>& CostCaptions() {
    // A new list per language; the lists handed out stay valid.
    static std::map<std::string, std::vector<std::string>> lists;
    const std::string& year = uiText("Valuation", "Год:");
    std::vector<std::string>& captions = lists[year];
    if (captions.empty()) {
        captions = {year, uiText("Valuation", "Предл.:"), uiText("Valuation", "Прод.:"),
                    uiText("Valuation", "Пробег:"), uiText("Valuation", "% падения:")};
    }
    return captions;
}

std::optional<int64_t> SalePrice(int32_t asking, int32_t saleClass) {
    double factor = 0;
    switch (saleClass) {
        case 1:
            factor = 0.93;
            break;
        case 2:
            factor = 0.945;
            break;
        case 3:
            factor = 0.96;
            break;
        default:
            return std::nullopt;
    }
    // The product is stored as a double before it is rounded: 1500 × 0.945 gives exactly
    // 1417.5, hence 1418 (an extended product of the double 0.945 would give 1417).
    const double product = static_cast<double>(asking) * factor;
    const int64_t rounded = RoundHalfEven(product);
    return 10 * RoundHalfEven(static_cast<long double>(rounded) / 10);
}

PriceInputs ValuationOf(const ModelOfMake& model, const Table& CostData, Date today,
                        bool developerView) {
    return {
        model.model.id, model.model.saleClass, model.model.vehicleClass, model.makeCode, CostData,
        today,          developerView};
}

void GetPriceFromCost(const PriceInputs& in, PriceResult& out) {
    TraceLog("procedure GetPriceFromCost;");
    out = PriceResult();
    if (in.modelId.empty()) return;

    const int row = CostRowOf(in.CostData, in.modelId);
    if (row < 0) {
        // No prices for this model: the captions alone and no figure on screen or extract.
        out.rowCount = 1;
        out.lAVGProbeg = out.lrAVG = out.lrCN = out.QRLabel15 = std::string();
        return;
    }
    const auto cell = [&](int column) { return in.CostData.cell(row, column); };

    const double normative = RoundTo1(static_cast<double>(StrToFloat(cell(1))));
    const std::string_view newPriceText = cell(2);
    const int64_t newPrice = noValue(newPriceText) ? 0 : RoundHalfEven(StrToFloat(newPriceText));
    const Date today = in.today;

    for (const auto& [year, priceText] : PricedYears(in.CostData, row)) {
        out.rows.emplace_back();
        PriceRow& r = out.rows.back();
        r.cells[kCostYear] = IntToStr(year);
        const int32_t asking = StrToInt(priceText);
        r.cells[kCostAsking] = IntToStr(asking);
        const std::optional<int64_t> sale = SalePrice(asking, StrToInt(in.saleClass));
        if (sale) r.cells[kCostSale] = IntToStr(*sale);
        // A row without a sale price has no decline; its cell stays empty.
        if (in.developerView && sale) {
            r.cells[kCostDecline] = declineText(*sale, newPrice);
            if (newPrice > 0 && *sale >= newPrice) out.declineError = true;
        }
        r.cells[kCostMileage] = FloatToStr(expectedMileage(year, normative, today));
    }
    out.rowCount = static_cast<int>(out.rows.size()) + 1;

    const int32_t make = StrToIntDef(in.makeCode, 0);
    if (make >= kFirstBusLorryMake && make <= kLastBusLorryMake) {
        const std::string category = GetProbegCategory(StrToInt(in.vehicleClass), out.rows, today);
        if (!category.empty())
            out.lBusGruz = uiText("Valuation", "Категория по пробегу: ") + "\t" + category;
    }

    if (normative != 0) {
        out.lAVGProbeg = uiText("Valuation", "Среднегодовой норм.пробег, тыс.км: ") + "\t" +
                         FloatToStr(normative);
        out.lrAVG = FloatToStr(normative);
    } else {
        out.lAVGProbeg = out.lrAVG = std::string();
    }

    if (newPriceText == "0") {
        out.lrCN = out.QRLabel15 = std::string();
    } else {
        const std::string& caption = uiText("Valuation", "Приведенная Цн: ");
        out.lPriceNew =
            caption + "\t" + (newPriceText.empty() ? std::string() : IntToStr(newPrice));
        out.lrCN = std::string(newPriceText);
        out.QRLabel15 = caption;
    }
}

PriceResult GetPriceFromCost(const PriceInputs& in) {
    PriceResult out;
    GetPriceFromCost(in, out);
    return out;
}

int FillProbeg(int years, const std::vector<PriceRow>& rows, const Date& today) {
    TraceLog("function FillProbeg " + IntToStr(years));
    int flags = 0;
    for (const PriceRow& r : rows) {
        const int32_t year = StrToInt(r.cells[kCostYear]);
        const int32_t asking = StrToInt(r.cells[kCostAsking]);
        if (asking <= 0) continue;
        flags |= today.year - year < years ? 2 : 1;
    }
    return flags;
}

namespace {

// The mileage categories of a vehicle class by age: `older` for vehicles 12 years old or more,
// `younger` for those below 12, and, where given, `youngest` for those below 7 (`younger` then
// covering 7 to 11). A class with `older` alone has one category whatever the age.
struct ProbegCategories {
    int classCode;
    const char* older;
    const char* younger = nullptr;
    const char* youngest = nullptr;
};

constexpr ProbegCategories kProbegCategories[] = {
    {11, "A1", "A2"}, {13, "A3"}, {14, "A4"},       {15, "A5", "A6", "A7"},
    {18, "A8"},       {21, "B1"}, {22, "B2", "B3"}, {24, "B4"},
    {25, "B5"},       {26, "B6"}, {27, "B7", "B8"}, {29, "B9", "B10"},
    {31, "B11"},
};

// The categories of the age bands holding a priced year, by FillProbeg's flags (1 the older
// band, 2 the younger, 3 both), joined by a comma; "" without a priced year.
std::string bandCategories(int flags, const std::string& older, const std::string& younger) {
    switch (flags) {
        case 1:
            return older;
        case 2:
            return younger;
        case 3:
            return older + "," + younger;
    }
    return {};
}

}  // namespace

std::string GetProbegCategory(int classCode, const std::vector<PriceRow>& rows, const Date& today) {
    const auto* entry =
        std::find_if(std::begin(kProbegCategories), std::end(kProbegCategories),
                     [&](const ProbegCategories& c) { return c.classCode == classCode; });
    if (entry == std::end(kProbegCategories)) return {};
    if (!entry->younger) return entry->older;
    const int split12 = FillProbeg(12, rows, today);
    if (!entry->youngest) return bandCategories(split12, entry->older, entry->younger);
    // Below 12 years the class splits again at 7, looked at only when it has such years. With
    // years at 12 or more and below 7 the middle band is named too, held or not.
    const std::string below12 =
        (split12 & 2) ? bandCategories(FillProbeg(7, rows, today), entry->younger, entry->youngest)
                      : std::string();
    return bandCategories(split12, entry->older, below12);
}

int gCostColumnWidth(int gridWidth, bool developerView) {
    return (gridWidth - 5) / (developerView ? 5 : 4);
}

}  // namespace cenoskop
