// The extracts laid out with the printed fonts: long texts print whole, codes stay whole and
// inside their column, nothing runs past its label, the logo keeps clear of the header rule, and
// the cost of a long model name grows with its length.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "extract_fixture.h"
#include "pdf_reader.h"
#include "report/extract_check.h"
#include "report/report_painter.h"

namespace cenoskop {
namespace {

using report_testing::PdfReader;

// The Qt application is the one report_pdf_test.cpp sets up for this test program.

// Measures as the PDF writer of the extracts does.
class PdfMeasure {
  public:
    PdfMeasure() : writer_(&sink_) {
        writer_.setResolution(1200);
        prepareReportDevice(writer_);
    }
    const TextMeasure& measure() const { return measure_; }

  private:
    QBuffer sink_;
    QPdfWriter writer_;
    QtTextMeasure measure_{&writer_};
};

std::string texts(const LaidOutReport& out, const std::string& name, const char* joint = "|") {
    std::string all;
    for (const LaidOutPage& page : out.pages) {
        for (const PlacedText* t : page.linesOf(name)) all += (all.empty() ? "" : joint) + t->text;
    }
    return all;
}

std::string problems(const std::vector<LayoutProblem>& found) {
    std::string s;
    for (const LayoutProblem& p : found) {
        s += std::string(layoutProblemName(p.kind)) + " " + p.text + " " + p.other + ": " +
             toUtf8(p.detail) + "\n";
    }
    return s;
}

class ExtractLayout : public ::testing::Test, public report_testing::ExtractFixture {
  protected:
    LaidOutReport layOut(const Report& r) { return layoutReport(r, pdf.measure()); }
    PdfMeasure pdf;
};

TEST_F(ExtractLayout, TheLongModelTextsOfTheSampleIssuePrintWholeWithTheirCodesUnbroken) {
    const struct {
        const char* name;
        const char8_t* make;
        const char8_t* description;  // the model list's text
        const char8_t* model;        // the model label's text
        size_t lines;
        std::vector<const char8_t*> wholeOnALine;
    } cases[] = {
        {"Toyota row 18",
         u8"Toyota",
         u8"LC200_4.5D-4D_AT_Elegance:ABS,EBD,BAS,VSC,TRC,A-TRC,HAC,DAC,KDSS,10AB,140(4-зонный),"
         u8"CL,PW,PS,GPS,DVD,CAM,HS,HSZ,211,AW`18,RR,XEN,HW,416,Parktronic, intelligent key, "
         u8"TEMS, 347, 043",
         u8"Land Cruiser LC200_4.5D-4D_AT_Elegance:ABS,EBD,BAS,VSC,TRC,A-TRC,HAC,DAC,KDSS,10AB,"
         u8"140(4-зонный),CL,PW,PS,GPS,DVD,CAM,HS,HSZ,211,AW`18,RR,XEN,HW,416,Parktronic, "
         u8"intelligent key, TEMS, 347, 043",
         3,
         {u8"KDSS,", u8"intelligent key, TEMS, 347, 043"}},
        {"Chery row 6",
         u8"Chery",
         u8"Tiggo_2.0_MT_4WD_Luxury(ABS,EBD,2AB,AC,CL,PW,PS,HS,AW`16,RR,CD,097,041,TON,computer,"
         u8"Parktronic,метал,ТСУ,ISOFIX,склад)",
         u8"Tiggo Tiggo_2.0_MT_4WD_Luxury(ABS,EBD,2AB,AC,CL,PW,PS,HS,AW`16,RR,CD,097,041,TON,"
         u8"computer,Parktronic,метал,ТСУ,ISOFIX,склад)",
         2,
         {u8"097,"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setNew(cp(c.make), cp(c.description), cp(c.model), "96500 $", "Dealer");
        const auto report = print(1);
        ASSERT_TRUE(report);
        const LaidOutReport out = layOut(*report);
        EXPECT_EQ(problems(checkLayout(*report, out, pdf.measure())), "");
        const auto lines = out.pages[0].linesOf("lrModelNC");
        EXPECT_GE(lines.size(), c.lines);
        // Every character printed (the check above), the last one on the last line.
        const std::string model = cp(c.model);
        EXPECT_EQ(lines.back()->text.back(), model.back());
        for (const char8_t* whole : c.wholeOnALine) {
            bool found = false;
            for (const PlacedText* t : lines)
                found = found || t->text.find(cp(whole)) != std::string::npos;
            EXPECT_TRUE(found) << toUtf8(cp(whole)) << " in " << toUtf8(texts(out, "lrModelNC"));
        }
        // The price stands below the model text's last line.
        const auto price = out.pages[0].linesOf("lrNCProd");
        ASSERT_EQ(price.size(), 1u);
        EXPECT_GE(price[0]->y, lines.back()->y + lines.back()->lineHeight);
    }
}

TEST_F(ExtractLayout, AUsedModelNameOfThreeLinesPrintsWholeAndTheRowsBelowMoveDown) {
    const LaidOutReport plain = layOut(*print(0));
    const double yearBefore = plain.pages[0].linesOf("lrYear")[0]->y;
    used.gModel.setCell(0, 1,
                        cp(u8"A4 2.0 TFSI quattro Limousine Business Edition Ambition Plus "
                           u8"S-line Sportpaket Navigationssystem Xenon Plus Panorama vorn"));
    const auto report = print(0);
    ASSERT_TRUE(report);
    const LaidOutReport out = layOut(*report);
    EXPECT_EQ(problems(checkLayout(*report, out, pdf.measure())), "");
    const auto model = out.pages[0].linesOf("lrModel");
    ASSERT_EQ(model.size(), 3u);
    EXPECT_NE(model[2]->text.find(cp(u8"vorn")), std::string::npos);
    const auto year = out.pages[0].linesOf("lrYear");
    ASSERT_EQ(year.size(), 1u);
    EXPECT_NEAR(year[0]->y - yearBefore, model[0]->lineHeight, 1e-6);  // one line lower
    EXPECT_GE(year[0]->y, model[2]->y + model[2]->lineHeight);
}

TEST_F(ExtractLayout, NoLineOfTheModelTextRunsPastItsLabel) {
    // Texts of words of every length: many of their lines end close to the label's edge.
    const char* words[] = {"ABS",     "EBD", "Parktronic", "AW`18", "intelligent", "key",    "4WD",
                           "Comfort", "HS",  "computer",   "CL",    "XEN",         "Luxury", "2.0"};
    const double right = 15 + 31.8 + 154.8;
    for (int n = 0; n < 40; ++n) {
        std::string model = "Model";
        for (int w = 0; w < 22; ++w)
            model += std::string(" ") + words[(n * 7 + w * (n % 5 + 1)) % 14];
        SCOPED_TRACE(model);
        setNew("Audi", model, model, "1 $", "Dealer");
        const auto report = print(1);
        ASSERT_TRUE(report);
        const LaidOutReport out = layOut(*report);
        for (const PlacedText* t : out.pages[0].linesOf("lrModelNC")) {
            EXPECT_LE(t->x + pdf.measure().textWidth(t->font, t->text), right + 0.05) << t->text;
        }
    }
}

TEST_F(ExtractLayout, TheTwoLineCaptionsPrintOnTwoLines) {
    const auto report = print(0);
    ASSERT_TRUE(report);
    const LaidOutReport out = layOut(*report);
    for (const char* name : {"capAVG", "capProb", "capRate"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(out.pages[0].linesOf(name).size(), 2u);
    }
    EXPECT_EQ(problems(checkLayout(*report, out, pdf.measure())), "");
}

TEST_F(ExtractLayout, ACodeWiderThanItsColumnWrapsInsideItAndItsDescriptionStaysLevel) {
    setNew("Lexus",
           cp(u8"LS 460, седан, 4 дв. , ABS, CD-ChangerMarkLevinson, AM-CD-MarcLevinso, ESP"),
           "Lexus LS 460", "90000 $", "Dealer");
    const auto report = print(1);
    ASSERT_TRUE(report);
    const LaidOutReport out = layOut(*report);
    EXPECT_EQ(problems(checkLayout(*report, out, pdf.measure())), "");
    const double right = 15 + 4.0 + 32.0;
    const auto codes = out.pages[0].linesOf("QRMemo1");
    for (const PlacedText* t : codes) {
        EXPECT_LE(t->x + pdf.measure().textWidth(t->font, t->text), right + 0.05) << t->text;
    }
    const PlacedText* first = nullptr;
    for (const PlacedText* t : codes) {
        if (!first && t->text.rfind("CD-", 0) == 0) first = t;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texts(out, "QRMemo1").find("CD-ChangerMarkLevinson"), std::string::npos)
        << "wider than the column, so wrapped";
    const PlacedText* description = nullptr;
    for (const PlacedText* t : out.pages[0].linesOf("QRMemo2")) {
        if (t->text.find("CD-changer (6) Mark Levinson") != std::string::npos) description = t;
    }
    ASSERT_NE(description, nullptr);
    EXPECT_DOUBLE_EQ(description->y, first->y);
}

// The height of the white gap between the logo's emblem and the header rule, in millimetres:
// the page rendered, then the column through the emblem's middle read from its bottom up.
double emblemGap(const Report& report, const QString& path) {
    writeReportPdf(report, path);
    QPdfDocument doc;
    doc.load(path);
    constexpr double kPxPerMm = 600 / 25.4;
    const QImage rendered = doc.render(0, QSize(qRound(210 * kPxPerMm), qRound(297 * kPxPerMm)));
    QImage page(rendered.size(), QImage::Format_RGB32);  // on white paper
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, rendered);
    const ReportBand* header = report.band(BandKind::PageHeader);
    const EmblemBox emblem = logoEmblem(header->pictures[0]);
    // Through the middle of the emblem, below its price tag.
    const int x = qRound((report.page.marginLeft + emblem.left + emblem.side / 2) * kPxPerMm);
    // Dark anywhere within half a millimetre either side (the underscores leave hairline gaps).
    const auto dark = [&](int y) {
        for (int dx = -12; dx <= 12; ++dx) {
            if (qGray(page.pixel(x + dx, y)) < 128) return true;
        }
        return false;
    };
    // From under the rule's underscores upward: the rule, white, then the emblem.
    const double ruleTop = header->text("QRLabelRuleTop")->top;
    int y = qRound((report.page.marginTop + ruleTop + 4.6) * kPxPerMm);
    while (y > 0 && !dark(y)) --y;  // the rule
    while (y > 0 && dark(y)) --y;
    const int gapBottom = y;
    while (y > 0 && !dark(y)) --y;  // the emblem
    return (gapBottom - y) / kPxPerMm;
}

TEST_F(ExtractLayout, TheLogosEmblemKeepsTheSameGapAboveTheHeaderRuleOnBothExtracts) {
    QTemporaryDir dir;
    const auto used = print(0);
    const auto fresh = print(1);
    ASSERT_TRUE(used && fresh);
    const double usedGap = emblemGap(*used, dir.filePath(QStringLiteral("used.pdf")));
    const double newGap = emblemGap(*fresh, dir.filePath(QStringLiteral("new.pdf")));
    EXPECT_GT(usedGap, 0.3);
    EXPECT_NEAR(newGap, usedGap, 0.1);
    // Geometry: the emblem's bottom the same distance above the rule's top on both.
    const auto gap = [](const Report& r) {
        const ReportBand* header = r.band(BandKind::PageHeader);
        const EmblemBox e = logoEmblem(header->pictures[0]);
        return header->text("QRLabelRuleTop")->top - (e.top + e.side);
    };
    EXPECT_NEAR(gap(*used), gap(*fresh), 1e-9);
}

TEST_F(ExtractLayout, ATextMeasuresAsTheSumOfItsCharactersAsTheFontDrawsIt) {
    QBuffer sink;
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    prepareReportDevice(writer);
    const QtTextMeasure measure(&writer);
    const char8_t* samples[] = {
        u8"Land Cruiser LC200_4.5D-4D_AT_Elegance:ABS,EBD,BAS,VSC,TRC,A-TRC,HAC,DAC,KDSS",
        u8"Среднегодовой нормативный пробег, тыс. км:",
        u8"office fluffy affine ffi fl AV To Wa Ty LT",  // ligature and kerning pairs
        u8"Ёё Іі Її Єє Ґґ Ўў № «» — … €",
    };
    for (const ReportFont& font : {ReportFont{"Arial", 12, true, false}, ReportFont{"Arial", 8},
                                   ReportFont{"Times New Roman", 12, true, false}}) {
        const QFontMetricsF fm(reportQFont(font), &writer);
        for (const char8_t* text : samples) {
            SCOPED_TRACE(reinterpret_cast<const char*>(text));
            const double whole =
                fm.horizontalAdvance(QString::fromUtf8(reinterpret_cast<const char*>(text))) *
                25.4 / writer.logicalDpiX();
            EXPECT_NEAR(measure.textWidth(font, cp(text)), whole, 0.01);
        }
    }
}

// The time to lay out the used-vehicle extract of a model name of `n` letters without a space.
double layoutSeconds(report_testing::ExtractFixture& f, const TextMeasure& measure, size_t n,
                     size_t* lines) {
    std::string name;
    name.reserve(n);
    const std::string letters = cp(u8"ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ");
    for (size_t i = 0; i < n; ++i) name += letters[(i * 7) % letters.size()];
    f.used.gModel.setCell(0, 1, name);
    const auto report = f.print(0);
    const auto start = std::chrono::steady_clock::now();
    const LaidOutReport out = layoutReport(*report, measure);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    *lines = 0;
    for (const LaidOutPage& p : out.pages) *lines += p.linesOf("lrModel").size();
    return seconds;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST_F(ExtractLayout, TheCostOfALongModelNameGrowsWithItsLength) {
    constexpr size_t kN = 250'000;
    size_t linesN = 0, lines4N = 0;
    layoutSeconds(*this, pdf.measure(), 1000, &linesN);  // fonts looked up
    const double n = layoutSeconds(*this, pdf.measure(), kN, &linesN);
    const double n4 = layoutSeconds(*this, pdf.measure(), 4 * kN, &lines4N);
    // Every letter printed, on lines of the label's width: no width overflowed into one line.
    EXPECT_GT(linesN, kN / 100);
    EXPECT_NEAR(static_cast<double>(lines4N) / static_cast<double>(linesN), 4.0, 0.05);
    EXPECT_LT(n4, 4 * n * 2.0 + 0.05) << n << " s at n, " << n4 << " s at 4n";
    if (!kSanitized) {
        EXPECT_LT(n4, 1.0) << "a name of a million letters";
    }
}

}  // namespace
}  // namespace cenoskop
