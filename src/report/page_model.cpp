#include "page_model.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/issue.h"
#include "data/ui_text.h"

namespace cenoskop {

namespace {

constexpr double kBandWidth = 185.2;
constexpr int kRuleLength = 114;
constexpr double kRuleWidth = 190.8;
// The logo's emblem ends this far below the top of the header rule's label: the rule's
// underscores then stand the same small gap below it on both extracts.
constexpr double kEmblemBelowRuleTop = 2.9;
// Room for the two-line captions of the used-vehicle extract to run past their widths.
constexpr double kCaptionOverrun = 0.02;

ReportFont arial(double size, bool bold = false, bool italic = false) {
    return {"Arial", size, bold, italic};
}

// A label that grows to its text.
ReportText label(std::string name, double left, double top, std::string caption, ReportFont font,
                 uint32_t color = kReportBlack) {
    ReportText t;
    t.name = std::move(name);
    t.left = left;
    t.top = top;
    t.font = std::move(font);
    t.color = color;
    t.lines = {std::move(caption)};
    return t;
}

// A label of fixed width whose words wrap; it grows downward.
ReportText wrapped(std::string name, double left, double top, double width, std::string caption,
                   ReportFont font, double overrun) {
    ReportText t = label(std::move(name), left, top, std::move(caption), std::move(font));
    t.width = width;
    t.overrun = overrun;
    return t;
}

ReportText memo(std::string name, double left, double top, double width, double height,
                std::vector<std::string> lines, double size, uint32_t color = kReportBlack) {
    ReportText t;
    t.name = std::move(name);
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = height;
    t.font = arial(size);
    t.color = color;
    t.lines = std::move(lines);
    return t;
}

// The rule under the page header and over the page footer: a line of underscores.
ReportText rule(std::string name, double left, double top) {
    ReportText t = label(std::move(name), left, top, std::string(kRuleLength, '_'), arial(10));
    t.width = kRuleWidth;
    t.wordWrap = false;
    return t;
}

// The page header of both reports; they differ in the logo's height and the badge's and the
// rule's tops.
ReportBand pageHeader(std::string name, double height, double logoHeight, double badgeTop,
                      double ruleTop, Date today) {
    ReportBand band;
    band.name = std::move(name);
    band.kind = BandKind::PageHeader;
    band.width = kBandWidth;
    band.height = height;
    band.pictures.push_back({"QRImageLogo",
                             PictureKind::Logo,
                             0.0,
                             0.0,
                             101.9,
                             logoHeight,
                             {uiText("Extract", "ЦЕНОСКОП"), uiText("Extract", "справочник цен"),
                              uiText("Extract", "на транспортные средства")},
                             ruleTop + kEmblemBelowRuleTop});
    band.pictures.push_back(
        {"QRImageIssue",
         PictureKind::IssueBadge,
         160.1,
         badgeTop,
         24.9,
         24.9,
         {cp(u8"№ ") + std::to_string(IssueNumber), IssueMonth(), std::to_string(IssueYear)},
         0.0});
    ReportText date;
    date.name = "QRSysData1";
    date.align = TextAlign::Right;
    date.left = kBandWidth;
    date.top = 0.0;
    date.font = {"Times New Roman", 12, true, false};
    date.date = today;
    band.texts.push_back(std::move(date));
    band.texts.push_back(rule("QRLabelRuleTop", -4.2, ruleTop));
    return band;
}

ReportBand pageFooter(std::string name, double height) {
    ReportBand band;
    band.name = std::move(name);
    band.kind = BandKind::PageFooter;
    band.width = kBandWidth;
    band.height = height;
    band.texts.push_back(rule("QRLabelRuleBottom", 0.0, 0.0));
    const ReportFont font = arial(10, true, true);
    band.texts.push_back(label("QRLabelSource", 1.3, 4.8, SourceCaptionText(), font));
    band.texts.push_back(label("QRLabelIssue", 1.3, 8.7, SourceLineText(), font));
    band.texts.push_back(label("QRLabelCertificate", 1.3, 13.5, CertificateText(), font));
    band.texts.push_back(label("QRLabelAuthority", 1.3, 17.5, AuthorityText(), font));
    return band;
}

}  // namespace

EmblemBox logoEmblem(const ReportPicture& logo) {
    const double room =
        logo.emblemBottom > 0 ? std::min(logo.emblemBottom, logo.height) : logo.height;
    const double side = std::min(room, logo.width / 3);
    return {0.0, (room - side) / 2, side};
}

const ReportText* ReportBand::text(std::string_view wanted) const {
    for (const ReportText& t : texts) {
        if (t.name == wanted) return &t;
    }
    return nullptr;
}

const ReportBand* Report::band(BandKind kind) const {
    for (const ReportBand& b : bands) {
        if (b.kind == kind) return &b;
    }
    return nullptr;
}

const ReportText* Report::text(std::string_view wanted) const {
    for (const ReportBand& b : bands) {
        if (const ReportText* t = b.text(wanted)) return t;
    }
    return nullptr;
}

namespace {

// The issue's price date as the extract writes it: as printed ("02.08.2011"), in English in full
// like the page header's date ("2 August 2011"), its words joined by no-break spaces (cp1251
// 0xA0) so that a caption that wraps keeps the date whole on its line.
std::string extractIssueDate() {
    if (uiLanguage() != UiLanguage::English) return IssuePriceDateText();
    std::string date = englishDate(IssuePriceDate);
    std::replace(date.begin(), date.end(), ' ', '\xA0');
    return date;
}

}  // namespace

const std::string& SourceCaptionText() {
    return uiText("Extract", "Источник информации:");
}
std::string SourceLineText() {
    return uiText("Extract", "\"Ценоскоп\", печатная версия №") + std::to_string(IssueNumber) +
           uiText("Extract", ", по состоянию на ") + extractIssueDate() + uiText("Issue", " года");
}
const std::string& CertificateText() {
    return uiText(
        "Extract",
        "Свидетельство о государственной регистрации серия КВ №13207-2191Р от 18.09.2007");
}
const std::string& AuthorityText() {
    return uiText("Extract", "выдано Министерством юстиции Украины");
}
std::string ExchangeRateCaption() {
    return uiText("Extract", "Курс доллара США по НБУ на ") + extractIssueDate();
}
const std::string& ExchangeRateValue() {
    static const std::string s(IssueExchangeRate);
    return s;
}

namespace {

// An extract's page, its bands top to bottom: the page header, the detail band, the footer.
// Both extracts keep 15 mm on the left, 10 mm on the right, and as much at the bottom as at the
// top.
struct ExtractPage {
    const char* name;
    double verticalMargin;
    ReportBand header;
    const char* detail;
    double detailHeight;
    ReportBand footer;
};

// The page with the detail band holding `texts`.
Report extractReport(ExtractPage page, std::vector<ReportText> texts) {
    Report r;
    r.name = page.name;
    r.page.marginTop = page.verticalMargin;
    r.page.marginBottom = page.verticalMargin;
    r.page.marginLeft = 15.0;
    r.page.marginRight = 10.0;
    r.bands.push_back(std::move(page.header));
    ReportBand d;
    d.name = page.detail;
    d.kind = BandKind::Detail;
    d.height = page.detailHeight;
    d.texts = std::move(texts);
    r.bands.push_back(std::move(d));
    r.bands.push_back(std::move(page.footer));
    return r;
}

// The detail bands' fonts.
const ReportFont& plainFont() {
    static const ReportFont font = arial(12);
    return font;
}
const ReportFont& boldFont() {
    static const ReportFont font = arial(12, true);
    return font;
}

}  // namespace

Report buildQR(const UsedExtractValues& v) {
    const ReportFont& plain = plainFont();
    const ReportFont& bold = boldFont();
    constexpr double kCaptions = 4.0;
    constexpr double kValues = 66.1;
    std::vector<ReportText> t;
    t.push_back(label("capModel", kCaptions, 2.1, uiText("Extract", "Модель ТС:"), plain));
    ReportText model = label("lrModel", kValues, 2.4, v.lrModel, bold);
    model.width = 118.8;
    model.height = 10.8;
    model.stretch = true;  // a long name takes more lines; the rows below move down
    t.push_back(std::move(model));
    t.push_back(
        label("capYear", kCaptions, 12.7, uiText("Extract", "Год изготовления выпуска:"), plain));
    t.push_back(label("lrYear", kValues, 12.7, v.lrYear, bold));
    t.push_back(
        label("capPred", kCaptions, 18.5, uiText("Extract", "Цена предложения, у.е.:"), plain));
    t.push_back(label("lrPred", kValues, 18.5, v.lrPred, plain));
    t.push_back(label("capProd", kCaptions, 24.3, uiText("Extract", "Цена продажи, у.е.:"), plain));
    t.push_back(label("lrProd", kValues, 24.3, v.lrProd, bold, kReportMaroon));
    t.push_back(wrapped("capAVG", kCaptions, 30.7, 57.7,
                        uiText("Extract", "Среднегодовой нормативный пробег, тыс. км:"), plain,
                        kCaptionOverrun));
    t.push_back(label("lrAVG", kValues, 33.9, v.lrAVG, bold));
    t.push_back(wrapped("capProb", kCaptions, 41.8, 47.1,
                        uiText("Extract", "Среднестатистический пробег, тыс. км:"), plain,
                        kCaptionOverrun));
    t.push_back(label("lrProb", kValues, 44.2, v.lrProb, plain));
    t.push_back(label("QRLabel13", kCaptions, 52.4, v.QRLabel13, plain));
    t.push_back(label("lrKZ", kValues, 52.4, v.lrKZ, plain));
    t.push_back(label("QRLabel18", kCaptions, 58.7, v.QRLabel18, plain));
    t.push_back(label("lrKZA", kValues, 58.7, v.lrKZA, plain));
    t.push_back(label("QRLabel15", kCaptions, 64.3, v.QRLabel15, plain));
    t.push_back(label("lrCN", kValues, 64.3, v.lrCN, plain));
    t.push_back(
        wrapped("capRate", kCaptions, 69.6, 53.2, ExchangeRateCaption(), plain, kCaptionOverrun));
    t.push_back(label("lrRate", kValues, 72.2, ExchangeRateValue(), plain));
    ReportText qrc = memo("QRC", 4.0, 77.3, 149.0, 148.4, v.QRC, 7);
    qrc.stretch = true;
    t.push_back(std::move(qrc));
    ReportText qrv = memo("QRV", 156.6, 77.3, 28.0, 148.4, v.QRV, 7);
    qrv.levelWith = "QRC";
    // The values of a correction follow the options, as far down as they reach.
    qrv.stretch = true;
    t.push_back(std::move(qrv));
    return extractReport({"QR", 7.0, pageHeader("PageHeaderBand1", 33.3, 32.0, 5.6, 29.1, v.today),
                          "DetailBand1", 227.8, pageFooter("PageFooterBand1", 22.2)},
                         std::move(t));
}

Report buildQRNC(const NewExtractValues& v) {
    const ReportFont& plain = plainFont();
    const ReportFont& bold = boldFont();
    constexpr double kCaptions = 4.0;
    constexpr double kValues = 87.3;
    std::vector<ReportText> t;
    t.push_back(label("capModelNC", kCaptions, 2.9, uiText("Extract", "Модель ТС:"), plain));
    ReportText model = label("lrModelNC", 31.8, 2.9, v.lrModelNC, bold);
    model.width = 154.8;
    model.height = 17.5;
    model.stretch = true;
    t.push_back(std::move(model));
    t.push_back(label("capNCProd", kCaptions, 22.8, uiText("Extract", "Цена продажи:"), plain));
    t.push_back(label("lrNCProd", kValues, 22.8, v.lrNCProd, bold, kReportMaroon));
    t.push_back(label("capRateNC", kCaptions, 29.6, ExchangeRateCaption(), plain));
    t.push_back(label("lrRateNC", kValues, 29.6, ExchangeRateValue(), plain));
    t.push_back(
        label("capSupplier", kCaptions, 37.0, uiText("Extract", "Поставщик информации: "), plain));
    t.push_back(label("L_SupplierInfo", kValues, 37.0, v.L_SupplierInfo, plain));
    t.push_back(memo("QRMemo1", 4.0, 47.1, 32.0, 170.7, v.QRMemo1, 8, v.QRMemo1Color));
    ReportText descriptions =
        memo("QRMemo2", 35.5, 47.1, 144.7, 170.7, v.QRMemo2, 8, v.QRMemo2Color);
    descriptions.levelWith = "QRMemo1";
    t.push_back(std::move(descriptions));
    return extractReport({"QRNC", 10.0, pageHeader("QRBand2", 35.2, 34.1, 6.6, 30.7, v.today),
                          "QRBand3", 218.0, pageFooter("QRBand1", 22.0)},
                         std::move(t));
}

}  // namespace cenoskop
