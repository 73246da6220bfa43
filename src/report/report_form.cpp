/*
 * Turns the used-vehicle and new-vehicle tabs' selections into an extract: a source is read from
 * the grids and labels, its texts are written into the extract's labels and memos, and buildQR or
 * buildQRNC makes the Report from them. UsedExtract and NewExtract write into the ReportForm and
 * date the report by its clock; UsedExtractReport and NewExtractReport write into fresh labels and
 * take the date from the caller. Either path yields nullopt when the writer refuses, and
 * pastOnePageWarning lays a built report out only to count its pages.
 */
#include "report_form.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/numbers.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "equipment/option_codes.h"
#include "page_layout.h"

namespace cenoskop {

namespace {

const std::string& characteristicsHeading() {
    // The leading spaces print, since wrapping keeps a line's leading spaces.
    return uiText("Extract", "   Технические характеристики ТС:");
}

std::string optionsHeading() {
    return "\n\r" + uiText("Extract", "   Опции модификации:");
}

std::string abbreviationsHeading() {
    return uiText("Extract", "Условные сокращения:") + "\n\r";
}

const std::string& engineMark() {
    static const std::string s = cp(u8"дв. ");
    return s;
}

bool isWhiteGroup(const std::string& make) {
    // An exact match of the make's name against the fixed list; any other make gets its
    // abbreviations expanded.
    const auto& groups = WhiteAbbreviationGroups();
    return std::find(groups.begin(), groups.end(), make) != groups.end();
}

// The extract's source as the used-vehicle tab's selections stand.
UsedExtractSource usedSource(const UsedCarsForm& used) {
    UsedExtractSource s;
    const int model = used.gModel.selectedRow();
    s.makeName = used.gMarka.cell(0, used.gMarka.selectedRow());
    s.modelName = used.gModel.cell(0, model);
    s.modelId = used.gModel.cell(1, model);
    const Grid& cost = used.gCost;
    const int year = cost.selectedRow();
    // Row 0 of the cost grid is not a year, so only rows 1 to rowCount - 1 count; any other
    // selection leaves the year empty, and the writer then refuses the extract.
    if (year >= 1 && year < cost.rowCount()) {
        PriceRow row;
        for (int c = 0; c < kCostColumns; ++c) row.cells[c] = cost.cell(c, year);
        s.year = row;
    }
    // Each row of the characteristics grid, row 0 included, becomes a caption and value pair in
    // grid order.
    for (int r = 0; r < used.gChar.rowCount(); ++r) {
        s.characteristics.push_back({used.gChar.cell(0, r), used.gChar.cell(1, r)});
    }
    s.captions = used.extract;
    return s;
}

// The extract's source as the new-vehicle tab's selections and labels stand.
NewExtractSource newSource(const NewCarsForm& newCars) {
    // The braced values fill NewExtractSource's members in their declared order, so they must
    // follow it.
    return {newCars.gNCMarka.cell(0, newCars.gNCMarka.selectedRow()),
            newCars.gNCModel.cell(0, newCars.gNCModel.selectedRow()), newCars.lModel.caption,
            newCars.lPrice.caption, newCars.e_SupplierInfo.hint};
}

}  // namespace

std::optional<ExtractCorrection> extractCorrectionOf(const CompForm& comp) {
    // With nothing ticked the extract prints no correction block at all.
    if (!comp.anyTicked()) return std::nullopt;
    return ExtractCorrection{comp.fittedItems(), comp.sum(), comp.correctedPrice()};
}

std::optional<Report> bPrintClick(ReportForm& rep, const UsedCarsForm& used,
                                  const NewCarsForm& newCars, int activePage,
                                  const DataStore& store, const Dialogs& dialogs,
                                  const std::optional<ExtractCorrection>& correction) {
    TraceLog("procedure bPrintClick");
    // Page 0 is the used-vehicle tab and page 1 the new-vehicle tab; any other page prints
    // nothing.
    if (activePage == 0) {
        UsedExtractSource source = usedSource(used);
        source.correction = correction;
        return UsedExtract(rep, source, store, dialogs);
    }
    if (activePage == 1) return NewExtract(rep, newSource(newCars));
    return std::nullopt;
}

UsedExtractSource UsedExtractOf(const DataStore& store, const ModelOfMake& model,
                                std::string_view makeName, Date today,
                                const std::optional<std::string>& year) {
    UsedExtractSource s;
    s.makeName = makeName;
    s.modelName = model.model.name;
    s.modelId = model.model.id;
    const CharResult chars = GetCharFromModel(model.model.id, store.ModelData);
    // rowCount may exceed the rows returned; the missing rows become empty pairs so the memos
    // still get rowCount lines.
    for (int r = 0; r < chars.rowCount; ++r) {
        const size_t i = static_cast<size_t>(r);
        s.characteristics.push_back(i < chars.rows.size() ? chars.rows[i] : CharRow{});
    }
    WriteExtractCaptions(chars, s.captions);
    const PriceResult prices = GetPriceFromCost(ValuationOf(model, store.CostData, today, false));
    WriteExtractCaptions(prices, s.captions);
    // The year rows below the captions: those computed, then empty ones.
    for (int r = 1; r < prices.rowCount; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        const PriceRow row = i < prices.rows.size() ? prices.rows[i] : PriceRow{};
        if (!year || row.cells[kCostYear] == *year) {
            s.year = row;
            break;
        }
    }
    return s;
}

namespace {

// Writes the used-vehicle extract's labels and memos; false (the refusal told) without a year
// row.
bool writeUsedExtract(UsedExtractLabels& rep, const UsedExtractSource& source,
                      const DataStore& store, const Dialogs& dialogs) {
    // The refusal comes before anything is written, so the labels keep their earlier texts.
    if (!source.year) {
        dialogs.inform(NoPricedYearText());
        return false;
    }
    rep.lrModel = source.makeName + " " + source.modelName;
    rep.lrYear = source.year->cells[kCostYear];
    rep.lrPred = source.year->cells[kCostAsking];
    rep.lrProd = source.year->cells[kCostSale];
    rep.lrProb = source.year->cells[kCostMileage];

    rep.QRC.clear();
    rep.QRC.add("");
    rep.QRC.add(characteristicsHeading());
    rep.QRV.clear();
    // Two blank values stand beside QRC's blank line and heading, so value i prints level with
    // caption i.
    rep.QRV.add("");
    rep.QRV.add("");
    for (const CharRow& row : source.characteristics) {
        rep.QRC.add(row.caption);
        rep.QRV.add(row.value);
    }

    if (dialogs.ask(OptionsQuestionText(), OptionsQuestionCaption())) {
        const std::string options = extractOptionsText(store, source.modelId);
        // An empty options text adds neither the heading nor a line.
        if (!options.empty()) rep.QRC.add(optionsHeading() + options);
    }
    if (source.correction) {
        // The values stand level with their captions: blank lines beside the options first.
        const size_t captions = rep.QRC.printedLines().size();
        for (size_t n = rep.QRV.printedLines().size(); n < captions; ++n) rep.QRV.add("");
        const auto line = [&rep](std::string caption, std::string value) {
            rep.QRC.add(std::move(caption));
            rep.QRV.add(std::move(value));
        };
        line("", "");
        line(CorrectionHeadingText(), "");
        for (const FittedItem& item : source.correction->items) line(item.item, item.amount);
        line(CorrectionSumCaption(), IntToStr(source.correction->sum));
        line(CorrectionPriceCaption(), IntToStr(source.correction->price));
    }
    return true;
}

// Writes the new-vehicle extract's memos and labels; false for a model without a price, whose
// price and model labels stay as they were.
bool writeNewExtract(NewExtractLabels& rep, const NewExtractSource& source) {
    // These groups skip the expansion, so the memos print whatever texts they already held, in
    // white.
    if (isWhiteGroup(source.make)) {
        // The block keeps its texts and prints nothing visible.
        rep.QRMemo1.color = kReportWhite;
        rep.QRMemo2.color = kReportWhite;
    } else {
        rep.QRMemo1.color = kReportBlack;
        rep.QRMemo2.color = kReportBlack;
        const ExpandedOptions abbreviations =
            ExpandOptionCodes(abbreviationSource(source.modelText), 1);
        if (!abbreviations.descriptions.empty()) {
            rep.QRMemo1.setText(abbreviationsHeading() + abbreviations.codes);
            // The leading break leaves a blank line beside the abbreviations' heading, so each
            // description starts level with its code.
            rep.QRMemo2.setText("\n\r" + abbreviations.descriptions);
        } else {
            rep.QRMemo1.clear();
            rep.QRMemo2.clear();
        }
    }
    // The supplier is written before the price check, so a refused extract still changes this
    // label.
    rep.L_SupplierInfo = source.supplier;
    if (source.lPrice.empty()) return false;
    rep.lrModelNC = source.lModel;
    rep.lrNCProd = source.lPrice;
    return true;
}

Report usedReport(const UsedExtractLabels& rep, const UsedExtractCaptions& captions, Date today) {
    UsedExtractValues v;
    v.lrModel = rep.lrModel;
    v.lrYear = rep.lrYear;
    v.lrPred = rep.lrPred;
    v.lrProd = rep.lrProd;
    v.lrProb = rep.lrProb;
    v.lrAVG = captions.lrAVG;
    v.lrKZ = captions.lrKZ;
    v.QRLabel13 = captions.QRLabel13;
    v.lrKZA = captions.lrKZA;
    v.QRLabel18 = captions.QRLabel18;
    v.lrCN = captions.lrCN;
    v.QRLabel15 = captions.QRLabel15;
    v.QRC = rep.QRC.printedLines();
    v.QRV = rep.QRV.printedLines();
    v.today = today;
    return buildQR(v);
}

Report newReport(const NewExtractLabels& rep, Date today) {
    NewExtractValues v;
    v.lrModelNC = rep.lrModelNC;
    v.lrNCProd = rep.lrNCProd;
    v.L_SupplierInfo = rep.L_SupplierInfo;
    v.QRMemo1 = rep.QRMemo1.printedLines();
    v.QRMemo2 = rep.QRMemo2.printedLines();
    v.QRMemo1Color = rep.QRMemo1.color;
    v.QRMemo2Color = rep.QRMemo2.color;
    v.today = today;
    return buildQRNC(v);
}

Date todayOf(const ReportForm& rep) {
    // A set clock fixes the date; without one the system's date is used.
    return rep.clock ? rep.clock() : systemToday();
}

}  // namespace

std::optional<Report> UsedExtract(ReportForm& rep, const UsedExtractSource& source,
                                  const DataStore& store, const Dialogs& dialogs) {
    if (!writeUsedExtract(rep, source, store, dialogs)) return std::nullopt;
    return reportQR(rep, source.captions);
}

std::optional<Report> NewExtract(ReportForm& rep, const NewExtractSource& source) {
    if (!writeNewExtract(rep, source)) return std::nullopt;
    return reportQRNC(rep);
}

std::optional<Report> UsedExtractReport(const UsedExtractSource& source, const DataStore& store,
                                        const Dialogs& dialogs, Date today) {
    // Fresh labels leave any ReportForm untouched; the date comes from the caller, not from a
    // clock.
    UsedExtractLabels labels;
    if (!writeUsedExtract(labels, source, store, dialogs)) return std::nullopt;
    return usedReport(labels, source.captions, today);
}

std::optional<Report> NewExtractReport(const NewExtractSource& source, Date today) {
    NewExtractLabels labels;
    if (!writeNewExtract(labels, source)) return std::nullopt;
    return newReport(labels, today);
}

Report reportQR(const ReportForm& rep, const UsedExtractCaptions& captions) {
    return usedReport(rep, captions, todayOf(rep));
}

Report reportQRNC(const ReportForm& rep) {
    return newReport(rep, todayOf(rep));
}

std::string extractOptionsText(const DataStore& store, std::string_view modelId) {
    std::string options;
    const Table& ob = store.ObData;
    // Every ObData row whose first column equals the model id adds its expanded descriptions, in
    // table order and with no separator; no match gives an empty text.
    for (int r = 0; r < store.ObCount(); ++r) {
        if (ob.cell(r, 0) != modelId) continue;
        options += ExpandOptionCodes(StripParentheses(ob.cell(r, 1)), 0).descriptions;
    }
    return options;
}

std::string abbreviationSource(std::string_view description) {
    const size_t at = description.find(engineMark());
    if (at == std::string_view::npos) return std::string(description);
    // Skips the mark and one character after it: a mark found at 10 with the mark's size 4 leaves
    // the text from 15, with control characters trimmed. Nothing past that gives an empty source;
    // no mark keeps the whole description.
    const size_t from = at + engineMark().size() + 1;
    if (from >= description.size()) return {};
    return std::string(trimControls(description.substr(from)));
}

const std::vector<std::string>& WhiteAbbreviationGroups() {
    static const std::vector<std::string> groups = {
        cp(u8"Автобусы"),    cp(u8"Грузовые автомобили"),   cp(u8"Кузова, фургоны"),
        cp(u8"Мотоциклы"),   cp(u8"Прицепы и полуприцепы"), cp(u8"Сельхозтехника"),
        cp(u8"Спецтехника"),
    };
    return groups;
}

const std::string& OptionsQuestionText() {
    return uiText("Extract", "Вы желаете включить в выписку опции модификации?");
}

const std::string& OptionsQuestionCaption() {
    return uiText("Extract", "Опции модификации");
}

const std::string& CorrectionHeadingText() {
    return uiText("Extract", "   Корректировка стоимости по комплектности:");
}

const std::string& CorrectionSumCaption() {
    return uiText("Extract", "Сумма корректировок:");
}

const std::string& CorrectionPriceCaption() {
    return uiText("Extract", "Цена предложения с учетом комплектности:");
}

const std::string& ExtractOverPageText() {
    return uiText("Extract",
                  "Выписка не помещается на одной странице: она будет напечатана на нескольких "
                  "страницах, без пропусков.");
}

std::optional<std::string> pastOnePageWarning(const Report& report, const TextMeasure& measure) {
    // The whole report is laid out only to count its pages; one page or none gives no warning.
    if (layoutReport(report, measure).pages.size() <= 1) return std::nullopt;
    return ExtractOverPageText();
}

const std::string& NoPricedYearText() {
    return uiText(
        "Extract",
        "Выписка не составлена: для выбранной модели не указана цена ни за один год выпуска.");
}

}  // namespace cenoskop
