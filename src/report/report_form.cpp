#include "report_form.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "equipment/option_codes.h"

namespace cenoskop {

namespace {

const std::string& characteristicsHeading() {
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
    const auto& groups = WhiteAbbreviationGroups();
    return std::find(groups.begin(), groups.end(), make) != groups.end();
}

std::optional<Report> printUsed(ReportForm& rep, const UsedCarsForm& used, const DataStore& store,
                                const Dialogs& dialogs) {
    const Grid& cost = used.gCost;
    const int year = cost.selectedRow();
    if (year < 1 || year >= cost.rowCount()) {
        dialogs.inform(NoPricedYearText());
        return std::nullopt;
    }
    const int make = used.gMarka.selectedRow();
    const int model = used.gModel.selectedRow();
    rep.lrModel = used.gMarka.cell(0, make) + " " + used.gModel.cell(0, model);
    rep.lrYear = cost.cell(0, year);
    rep.lrPred = cost.cell(1, year);
    rep.lrProd = cost.cell(2, year);
    rep.lrProb = cost.cell(3, year);

    rep.QRC.clear();
    rep.QRC.add("");
    rep.QRC.add(characteristicsHeading());
    rep.QRV.clear();
    rep.QRV.add("");
    rep.QRV.add("");
    for (int r = 0; r < used.gChar.rowCount(); ++r) {
        rep.QRC.add(used.gChar.cell(0, r));
        rep.QRV.add(used.gChar.cell(1, r));
    }

    if (dialogs.ask(OptionsQuestionText(), OptionsQuestionCaption())) {
        const std::string options = extractOptionsText(store, used.gModel.cell(1, model));
        if (!options.empty()) rep.QRC.add(optionsHeading() + options);
    }
    return reportQR(rep, used.extract);
}

std::optional<Report> printNew(ReportForm& rep, const NewCarsForm& newCars) {
    const std::string& make = newCars.gNCMarka.cell(0, newCars.gNCMarka.selectedRow());
    if (isWhiteGroup(make)) {
        // The block keeps its texts and prints nothing visible.
        rep.QRMemo1.color = kReportWhite;
        rep.QRMemo2.color = kReportWhite;
    } else {
        rep.QRMemo1.color = kReportBlack;
        rep.QRMemo2.color = kReportBlack;
        const std::string& description = newCars.gNCModel.cell(0, newCars.gNCModel.selectedRow());
        const ExpandedOptions abbreviations = ExpandOptionCodes(abbreviationSource(description), 1);
        if (!abbreviations.descriptions.empty()) {
            rep.QRMemo1.setText(abbreviationsHeading() + abbreviations.codes);
            rep.QRMemo2.setText("\n\r" + abbreviations.descriptions);
        } else {
            rep.QRMemo1.clear();
            rep.QRMemo2.clear();
        }
    }
    rep.L_SupplierInfo = newCars.e_SupplierInfo.hint;
    if (newCars.lPrice.caption.empty()) return std::nullopt;
    rep.lrModelNC = newCars.lModel.caption;
    rep.lrNCProd = newCars.lPrice.caption;
    return reportQRNC(rep);
}

}  // namespace

std::optional<Report> bPrintClick(ReportForm& rep, const UsedCarsForm& used,
                                  const NewCarsForm& newCars, int activePage,
                                  const DataStore& store, const Dialogs& dialogs) {
    TraceLog("procedure bPrintClick");
    if (activePage == 0) return printUsed(rep, used, store, dialogs);
    if (activePage == 1) return printNew(rep, newCars);
    return std::nullopt;
}

Report reportQR(const ReportForm& rep, const UsedExtractCaptions& captions) {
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
    v.today = rep.clock ? rep.clock() : systemToday();
    return buildQR(v);
}

Report reportQRNC(const ReportForm& rep) {
    NewExtractValues v;
    v.lrModelNC = rep.lrModelNC;
    v.lrNCProd = rep.lrNCProd;
    v.L_SupplierInfo = rep.L_SupplierInfo;
    v.QRMemo1 = rep.QRMemo1.printedLines();
    v.QRMemo2 = rep.QRMemo2.printedLines();
    v.QRMemo1Color = rep.QRMemo1.color;
    v.QRMemo2Color = rep.QRMemo2.color;
    v.today = rep.clock ? rep.clock() : systemToday();
    return buildQRNC(v);
}

std::string extractOptionsText(const DataStore& store, std::string_view modelId) {
    std::string options;
    const Table& ob = store.ObData;
    for (int r = 0; r < store.ObCount(); ++r) {
        if (ob.cell(r, 0) != modelId) continue;
        options += ExpandOptionCodes(StripParentheses(ob.cell(r, 1)), 0).descriptions;
    }
    return options;
}

std::string abbreviationSource(std::string_view description) {
    const size_t at = description.find(engineMark());
    if (at == std::string_view::npos) return std::string(description);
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

const std::string& NoPricedYearText() {
    return uiText(
        "Extract",
        "Выписка не составлена: для выбранной модели не указана цена ни за один год выпуска.");
}

}  // namespace cenoskop
