/*
 * Checks the two report models that buildQR and buildQRNC produce: page setup, bands, each text's
 * place, font, colour and flags, the header pictures, and the fixed wording. usedReport and
 * newReport fill only a model name and today's date, so every other text comes from the builders.
 * Cyrillic expectations are written as UTF-8 literals and passed through cp() before they are
 * compared with the report's stored lines.
 */
#include "report/page_model.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

// Only the model and date are filled; the date comes back as QRSysData1's date, which the font
// test checks.
Report usedReport() {
    UsedExtractValues v;
    v.lrModel = "Audi A4";
    v.today = {2024, 5, 17};
    return buildQR(v);
}

Report newReport() {
    NewExtractValues v;
    v.lrModelNC = "Audi A4";
    v.today = {2024, 5, 17};
    return buildQRNC(v);
}

TEST(PageModel, PageSetUpAndBandsOfBothReports) {
    const Report qr = usedReport();
    const Report qrnc = newReport();
    EXPECT_EQ(qr.name, "QR");
    EXPECT_EQ(qrnc.name, "QRNC");
    // The two page setups differ only in their third and fourth values, 7 against 10.
    EXPECT_EQ(qr.page, (PageSetup{210.0, 297.0, 7.0, 7.0, 15.0, 10.0}));
    EXPECT_EQ(qrnc.page, (PageSetup{210.0, 297.0, 10.0, 10.0, 15.0, 10.0}));
    const struct {
        const Report* report;
        BandKind kind;
        const char* name;
        double height;
    } bands[] = {
        {&qr, BandKind::PageHeader, "PageHeaderBand1", 33.3},
        {&qr, BandKind::Detail, "DetailBand1", 227.8},
        {&qr, BandKind::PageFooter, "PageFooterBand1", 22.2},
        {&qrnc, BandKind::PageHeader, "QRBand2", 35.2},
        {&qrnc, BandKind::Detail, "QRBand3", 218.0},
        {&qrnc, BandKind::PageFooter, "QRBand1", 22.0},
    };
    // band() returns null when the report has no band of that kind; the ASSERT then ends this case
    // before the null is dereferenced.
    for (const auto& b : bands) {
        SCOPED_TRACE(b.name);
        const ReportBand* band = b.report->band(b.kind);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->name, b.name);
        EXPECT_DOUBLE_EQ(band->height, b.height);
        EXPECT_DOUBLE_EQ(band->width, 185.2);
    }
}

TEST(PageModel, EveryLabelAndMemoAtItsPlaceInItsFont) {
    const Report qr = usedReport();
    const Report qrnc = newReport();
    const struct {
        const Report* report;
        const char* name;
        double left, top, width, height;
        const char* family;
        double size;
        bool bold, italic;
        uint32_t color;
        bool stretch;
    } rows[] = {
        {&qr, "capModel", 4.0, 2.1, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrModel", 66.1, 2.4, 118.8, 10.8, "Arial", 12, true, false, kReportBlack, true},
        {&qr, "capYear", 4.0, 12.7, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrYear", 66.1, 12.7, 0, 0, "Arial", 12, true, false, kReportBlack, false},
        {&qr, "capPred", 4.0, 18.5, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrPred", 66.1, 18.5, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "capProd", 4.0, 24.3, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrProd", 66.1, 24.3, 0, 0, "Arial", 12, true, false, kReportMaroon, false},
        {&qr, "capAVG", 4.0, 30.7, 57.7, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrAVG", 66.1, 33.9, 0, 0, "Arial", 12, true, false, kReportBlack, false},
        {&qr, "capProb", 4.0, 41.8, 47.1, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrProb", 66.1, 44.2, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "QRLabel13", 4.0, 52.4, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrKZ", 66.1, 52.4, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "QRLabel18", 4.0, 58.7, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrKZA", 66.1, 58.7, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "QRLabel15", 4.0, 64.3, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrCN", 66.1, 64.3, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "capRate", 4.0, 69.6, 53.2, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "lrRate", 66.1, 72.2, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qr, "QRC", 4.0, 77.3, 149.0, 148.4, "Arial", 7, false, false, kReportBlack, true},
        {&qr, "QRV", 156.6, 77.3, 28.0, 148.4, "Arial", 7, false, false, kReportBlack, true},
        {&qr, "QRSysData1", 185.2, 0, 0, 0, "Times New Roman", 12, true, false, kReportBlack,
         false},
        {&qr, "QRLabelRuleTop", -4.2, 29.1, 190.8, 0, "Arial", 10, false, false, kReportBlack,
         false},
        {&qr, "QRLabelRuleBottom", 0, 0, 190.8, 0, "Arial", 10, false, false, kReportBlack, false},
        {&qr, "QRLabelSource", 1.3, 4.8, 0, 0, "Arial", 10, true, true, kReportBlack, false},
        {&qr, "QRLabelIssue", 1.3, 8.7, 0, 0, "Arial", 10, true, true, kReportBlack, false},
        {&qr, "QRLabelCertificate", 1.3, 13.5, 0, 0, "Arial", 10, true, true, kReportBlack, false},
        {&qr, "QRLabelAuthority", 1.3, 17.5, 0, 0, "Arial", 10, true, true, kReportBlack, false},
        {&qrnc, "capModelNC", 4.0, 2.9, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "lrModelNC", 31.8, 2.9, 154.8, 17.5, "Arial", 12, true, false, kReportBlack, true},
        {&qrnc, "capNCProd", 4.0, 22.8, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "lrNCProd", 87.3, 22.8, 0, 0, "Arial", 12, true, false, kReportMaroon, false},
        {&qrnc, "capRateNC", 4.0, 29.6, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "lrRateNC", 87.3, 29.6, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "capSupplier", 4.0, 37.0, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "L_SupplierInfo", 87.3, 37.0, 0, 0, "Arial", 12, false, false, kReportBlack, false},
        {&qrnc, "QRMemo1", 4.0, 47.1, 32.0, 170.7, "Arial", 8, false, false, kReportBlack, false},
        {&qrnc, "QRMemo2", 35.5, 47.1, 144.7, 170.7, "Arial", 8, false, false, kReportBlack, false},
        {&qrnc, "QRSysData1", 185.2, 0, 0, 0, "Times New Roman", 12, true, false, kReportBlack,
         false},
        {&qrnc, "QRLabelRuleTop", -4.2, 30.7, 190.8, 0, "Arial", 10, false, false, kReportBlack,
         false},
        {&qrnc, "QRLabelSource", 1.3, 4.8, 0, 0, "Arial", 10, true, true, kReportBlack, false},
        {&qrnc, "QRLabelAuthority", 1.3, 17.5, 0, 0, "Arial", 10, true, true, kReportBlack, false},
    };
    // A width or height of 0 in the table is the auto-sized case; only lrModel, QRC, QRV and
    // lrModelNC stretch, while QRMemo1 and QRMemo2 keep their fixed heights.
    for (const auto& row : rows) {
        // Names like QRSysData1 and QRLabelSource occur in both reports, so the trace joins the
        // report name and the text name.
        SCOPED_TRACE(row.report->name + "." + row.name);
        const ReportText* t = row.report->text(row.name);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->left, row.left);
        EXPECT_DOUBLE_EQ(t->top, row.top);
        EXPECT_DOUBLE_EQ(t->width, row.width);
        EXPECT_DOUBLE_EQ(t->height, row.height);
        EXPECT_EQ(t->font, (ReportFont{row.family, row.size, row.bold, row.italic}));
        EXPECT_EQ(t->color, row.color);
        EXPECT_EQ(t->stretch, row.stretch);
    }
    // Only the two-line captions may run past their widths; every other text stays inside.
    for (const Report* r : {&qr, &qrnc}) {
        for (const ReportBand& band : r->bands) {
            for (const ReportText& t : band.texts) {
                SCOPED_TRACE(t.name);
                const bool caption =
                    t.name == "capAVG" || t.name == "capProb" || t.name == "capRate";
                // Walks every text in every band, so a text added later with a nonzero overrun
                // fails here unless it is one of these three captions.
                EXPECT_DOUBLE_EQ(t.overrun, caption ? 0.02 : 0.0);
            }
        }
    }
    // The value columns are levelled with their caption columns, the pairing the layout tests
    // exercise with "values" and "captions".
    EXPECT_EQ(qr.text("QRV")->levelWith, "QRC");
    EXPECT_EQ(qrnc.text("QRMemo2")->levelWith, "QRMemo1");
    EXPECT_EQ(qr.text("QRSysData1")->align, TextAlign::Right);
    EXPECT_EQ(qr.text("QRSysData1")->date, (Date{2024, 5, 17}));
    EXPECT_FALSE(qr.text("QRLabelRuleTop")->wordWrap);
    // The bottom rule has the same 114 underscores as the top one.
    EXPECT_EQ(qr.text("QRLabelRuleTop")->lines, std::vector<std::string>{std::string(114, '_')});
    EXPECT_EQ(qr.text("QRLabelRuleBottom")->lines, qr.text("QRLabelRuleTop")->lines);
}

TEST(PageModel, PicturesOfThePageHeader) {
    const struct {
        Report report;
        double logoHeight;
        double badgeTop;
    } cases[] = {{usedReport(), 32.0, 5.6}, {newReport(), 34.1, 6.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.name);
        const ReportBand* header = c.report.band(BandKind::PageHeader);
        ASSERT_EQ(header->pictures.size(), 2u);
        const ReportPicture& logo = header->pictures[0];
        EXPECT_EQ(logo.kind, PictureKind::Logo);
        EXPECT_DOUBLE_EQ(logo.left, 0.0);
        EXPECT_DOUBLE_EQ(logo.top, 0.0);
        EXPECT_DOUBLE_EQ(logo.width, 101.9);
        EXPECT_DOUBLE_EQ(logo.height, c.logoHeight);
        const ReportPicture& badge = header->pictures[1];
        EXPECT_EQ(badge.kind, PictureKind::IssueBadge);
        EXPECT_DOUBLE_EQ(badge.left, 160.1);
        EXPECT_DOUBLE_EQ(badge.top, c.badgeTop);
        EXPECT_DOUBLE_EQ(badge.width, 24.9);
        EXPECT_DOUBLE_EQ(badge.height, 24.9);
        // The badge's first line carries the issue number, in the same encoding as the other fixed
        // texts.
        EXPECT_EQ(badge.lines.front(), cp(u8"№ 60"));
    }
}

TEST(PageModel, FixedTextsAsWritten) {
    const Report qr = usedReport();
    const Report qrnc = newReport();
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"capModel", cp(u8"Модель ТС:")},
        {"capYear", cp(u8"Год изготовления выпуска:")},
        {"capPred", cp(u8"Цена предложения, у.е.:")},
        {"capProd", cp(u8"Цена продажи, у.е.:")},
        {"capAVG", cp(u8"Среднегодовой нормативный пробег, тыс. км:")},
        {"capProb", cp(u8"Среднестатистический пробег, тыс. км:")},
        {"capRate", cp(u8"Курс доллара США по НБУ на 02.08.2011")},
        {"lrRate", "7.9712"},
        {"QRLabelSource", cp(u8"Источник информации:")},
        {"QRLabelIssue",
         cp(u8"\"Ценоскоп\", печатная версия №60, по состоянию на 02.08.2011 года")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each of these texts is one line, compared whole after cp() has converted the expected
        // string.
        EXPECT_EQ(qr.text(row.name)->lines, std::vector<std::string>{row.text});
    }
    const struct {
        const char* name;
        std::string text;
    } newRows[] = {
        {"capModelNC", cp(u8"Модель ТС:")},
        {"capNCProd", cp(u8"Цена продажи:")},
        {"capRateNC", cp(u8"Курс доллара США по НБУ на 02.08.2011")},
        {"lrRateNC", "7.9712"},
        {"capSupplier", cp(u8"Поставщик информации: ")},
        {"QRLabelSource", cp(u8"Источник информации:")},
    };
    for (const auto& row : newRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(qrnc.text(row.name)->lines, std::vector<std::string>{row.text});
    }
    // The registration lines: a certificate with its number and date, and its authority.
    const std::string certificate = qr.text("QRLabelCertificate")->lines.at(0);
    EXPECT_NE(certificate.find(cp(u8"№")), std::string::npos);
    EXPECT_NE(certificate.find("2007"), std::string::npos);
    EXPECT_FALSE(qr.text("QRLabelAuthority")->lines.at(0).empty());
    // The new-car report's certificate is not in the table above; it must match the used-car one
    // exactly.
    EXPECT_EQ(qrnc.text("QRLabelCertificate")->lines, qr.text("QRLabelCertificate")->lines);
}

}  // namespace
}  // namespace cenoskop
