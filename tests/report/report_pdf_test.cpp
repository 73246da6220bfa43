// Both extracts painted into PDF files and read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "data/cp1251.h"
#include "data/errors.h"
#include "extract_fixture.h"
#include "pdf_reader.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "report/report_painter.h"

namespace cenoskop {
namespace {

using report_testing::PdfReader;

const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

class ExtractPdf : public ::testing::Test, public report_testing::ExtractFixture {
  protected:
    // Paints the report into a PDF file and opens it.
    PdfReader paint(const Report& report) {
        const QString path = dir.filePath(QStringLiteral("extract-%1.pdf").arg(++files));
        pagesWritten = writeReportPdf(report, path);
        return PdfReader(path);
    }
    QTemporaryDir dir;
    int files = 0;
    int pagesWritten = 0;
};

// Where a text's baseline and left end are expected: the layout table's left and top of the
// line plus the face's ascent (Arial 0.905 em, Times New Roman 0.891 em).
struct Expected {
    const char8_t* text;  // without descenders, so that its box ends at the baseline
    double left, top;     // mm from the paper's corner
    double pointSize;
    double ascentEm = 0.905;
};

// A short text such as "60" may stand elsewhere on the page too ("№ 60"): the occurrence
// nearest to the expected place is the one checked.
void expectAt(PdfReader& pdf, const Expected& e) {
    SCOPED_TRACE(u(e.text).toStdString());
    const double baseline = e.top + e.ascentEm * e.pointSize * 25.4 / 72.0;
    const std::vector<QRectF> boxes = pdf.everyBounds(0, u(e.text));
    ASSERT_FALSE(boxes.empty());
    const auto distance = [&](const QRectF& b) {
        return std::abs(b.left() - e.left) + std::abs(b.bottom() - baseline);
    };
    const QRectF box = *std::min_element(
        boxes.begin(), boxes.end(),
        [&](const QRectF& a, const QRectF& b) { return distance(a) < distance(b); });
    EXPECT_NEAR(box.left(), e.left, 1.0);
    EXPECT_NEAR(box.bottom(), baseline, 1.0);
    EXPECT_GE(box.top(), e.top - 0.2);  // the glyphs stand inside the line
}

TEST_F(ExtractPdf, TheUsedVehicleExtractIsOnePageWithItsTextsWhereTheLayoutPutsThem) {
    used.extract = {"0.85",  cp(u8"Значение Кз: "),   "Neoplan", cp(u8"Аналог: "), "15",
                    "96720", cp(u8"Приведенная Цн: ")};
    const auto report = print(0);
    ASSERT_TRUE(report);
    PdfReader pdf = paint(*report);
    ASSERT_TRUE(pdf.loaded());
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_EQ(pagesWritten, 1);
    const QString text = pdf.text(0);
    for (const char8_t* t : {u8"Модель ТС:",
                             u8"Audi A4 2.0",
                             u8"Год изготовления выпуска:",
                             u8"2007",
                             u8"Цена предложения, у.е.:",
                             u8"8500",
                             u8"Цена продажи, у.е.:",
                             u8"7900",
                             u8"Среднегодовой нормативный пробег, тыс. км:",
                             u8"Среднестатистический пробег, тыс. км:",
                             u8"Значение Кз: 0.85",
                             u8"Аналог: Neoplan",
                             u8"Приведенная Цн: 96720",
                             u8"Курс доллара США по НБУ на 02.08.2011",
                             u8"7.9712",
                             u8"Технические характеристики ТС:",
                             u8"Тип кузова:",
                             u8"Седан",
                             u8"Длина, мм:",
                             u8"4586",
                             u8"Опции модификации:",
                             u8"ABS",
                             u8"Программа электронной стабилизации движения",
                             u8"Кондиционер",
                             u8"Источник информации:",
                             u8"\"Ценоскоп\", печатная версия №60, по состоянию на 02.08.2011 года",
                             u8"№ 60"}) {
        EXPECT_TRUE(text.contains(u(t))) << u(t).toStdString();
    }
    EXPECT_TRUE(text.contains(systemShortDate(Date{2024, 5, 17})));
    EXPECT_TRUE(text.contains(qs(CertificateText())));
    EXPECT_TRUE(text.contains(qs(AuthorityText())));

    // QR: top margin 7, page header 33.3, left margin 15; the page footer starts at
    // 297 - 7 - 22.2 = 267.8.
    const double detail = 7.0 + 33.3;
    const double line7 = 1.117 * 7 * 25.4 / 72;  // one line of the 7-point memos
    const Expected at[] = {
        {u8"Audi A4 2.0", 15 + 66.1, detail + 2.4, 12},
        {u8"2007", 15 + 66.1, detail + 12.7, 12},
        {u8"7900", 15 + 66.1, detail + 24.3, 12},
        {u8"15", 15 + 66.1, detail + 33.9, 12},  // the normative annual mileage
        {u8"60", 15 + 66.1, detail + 44.2, 12},  // the mileage expected today
        {u8"7.9712", 15 + 66.1, detail + 72.2, 12},
        {u8"Технические", 15 + 4.0 + 3 * 0.55, detail + 77.3 + line7, 7},
        {u8"Седан", 15 + 156.6, detail + 77.3 + 2 * line7, 7},
        {u8"Источник", 15 + 1.3, 267.8 + 4.8, 10},
    };
    for (const auto& e : at) expectAt(pdf, e);
    // The date's right edge at the band's right edge.
    const auto date = pdf.bounds(0, systemShortDate(Date{2024, 5, 17}));
    ASSERT_TRUE(date);
    EXPECT_NEAR(date->right(), 15 + 185.2, 1.0);
    EXPECT_NEAR(date->top(), 7.0, 1.0);
}

// The date at the top right corner in the interface language: the printed Russian in the
// system's short date format, Ukrainian and English in their own form whatever the system's
// (the suite runs under C.UTF-8 and under uk_UA.UTF-8).
TEST_F(ExtractPdf, TheDateInTheInterfaceLanguage) {
    const auto report = print(0);
    ASSERT_TRUE(report);
    for (const auto& [language, text] :
         {std::pair{UiLanguage::Russian, systemShortDate(Date{2024, 5, 17})},
          std::pair{UiLanguage::Ukrainian, QStringLiteral("17.05.2024")},
          std::pair{UiLanguage::English, QStringLiteral("17 May 2024")}}) {
        SCOPED_TRACE(text.toStdString());
        setUiLanguage(language, {});
        PdfReader pdf = paint(*report);
        ASSERT_TRUE(pdf.loaded());
        const auto date = pdf.bounds(0, text);
        ASSERT_TRUE(date);
        EXPECT_NEAR(date->right(), 15 + 185.2, 1.0);
        EXPECT_NEAR(date->top(), 7.0, 1.0);
    }
    setUiLanguage(UiLanguage::Russian, {});
}

TEST_F(ExtractPdf, AnsweringNoAndBlankKzLeaveTheirLinesOut) {
    boxes.answer = false;
    used.extract = {"", "", "", "", "", "", ""};
    const auto report = print(0);
    ASSERT_TRUE(report);
    PdfReader pdf = paint(*report);
    ASSERT_EQ(pdf.pages(), 1);
    const QString text = pdf.text(0);
    EXPECT_TRUE(text.contains(u(u8"Технические характеристики ТС:")));
    EXPECT_TRUE(text.contains(u(u8"Длина, мм:")));
    for (const char8_t* absent : {u8"Опции модификации", u8"Программа электронной", u8"Значение Кз",
                                  u8"Аналог", u8"Приведенная Цн"}) {
        EXPECT_FALSE(text.contains(u(absent))) << u(absent).toStdString();
    }
}

TEST_F(ExtractPdf, TheNewVehicleExtractWithItsAbbreviations) {
    setNew("Audi", cp(u8"A4 1.8, седан, 4 дв. , ABS, ESP"), "Audi A4 1.8 TFSI", "31650 EUR",
           "ABC Motors");
    const auto report = print(1);
    ASSERT_TRUE(report);
    PdfReader pdf = paint(*report);
    ASSERT_EQ(pdf.pages(), 1);
    const QString text = pdf.text(0);
    for (const char8_t* t :
         {u8"Модель ТС:", u8"Audi A4 1.8 TFSI", u8"Цена продажи:", u8"31650 EUR",
          u8"Курс доллара США по НБУ на 02.08.2011", u8"7.9712", u8"Поставщик информации:",
          u8"ABC Motors", u8"Условные сокращения:", u8"ESP",
          u8"Программа электронной стабилизации движения", u8"Источник информации:"}) {
        EXPECT_TRUE(text.contains(u(t))) << u(t).toStdString();
    }
    // QRNC: top margin 10, page header 35.2; the abbreviations start at 47.1, the codes'
    // heading and an empty line above the first code; the footer starts at 297 - 10 - 22.
    const double detail = 10.0 + 35.2;
    const double line8 = 1.117 * 8 * 25.4 / 72;
    const Expected at[] = {
        {u8"Audi A4 1.8 TFSI", 15 + 31.8, detail + 2.9, 12},
        {u8"31650 EUR", 15 + 87.3, detail + 22.8, 12},
        {u8"7.9712", 15 + 87.3, detail + 29.6, 12},
        {u8"ABC Motors", 15 + 87.3, detail + 37.0, 12},
        {u8"Условные", 15 + 4.0, detail + 47.1, 8},
        {u8"ESP", 15 + 4.0, detail + 47.1 + 3 * line8, 8},
        {u8"Программа", 15 + 35.5, detail + 47.1 + 3 * line8, 8},
        {u8"Источник", 15 + 1.3, 265.0 + 4.8, 10},
    };
    for (const auto& e : at) expectAt(pdf, e);
}

TEST_F(ExtractPdf, ANewBusPrintsItsModelPriceAndSupplierButNoVisibleAbbreviations) {
    ASSERT_TRUE(print(1));  // an Audi first: its abbreviations stay in the memos
    setNew(cp(u8"Автобусы"), cp(u8"А092 городской, дв. Isuzu, ABS, AC"), cp(u8"Богдан А092"),
           cp(u8"455000 грн"), cp(u8"Автодом"));
    const auto report = print(1);
    ASSERT_TRUE(report);
    PdfReader pdf = paint(*report);
    ASSERT_EQ(pdf.pages(), 1);
    const QString text = pdf.text(0);
    for (const char8_t* t : {u8"Богдан А092", u8"455000 грн", u8"Автодом", u8"7.9712"}) {
        EXPECT_TRUE(text.contains(u(t))) << u(t).toStdString();
    }
    for (const char8_t* t : {u8"Условные сокращения", u8"ESP", u8"Программа электронной"}) {
        EXPECT_FALSE(text.contains(u(t))) << u(t).toStdString();
    }
}

TEST_F(ExtractPdf, OptionsBeyondThePageGoOnToASecondPageWithTheFooterAtItsBottom) {
    const std::vector<std::u8string> rows(40, u8"101#ABS, ESP, AC#");
    store.ObData = report_testing::tableOf(rows);
    const auto report = print(0);
    ASSERT_TRUE(report);
    PdfReader pdf = paint(*report);
    ASSERT_EQ(pdf.pages(), 2);
    EXPECT_EQ(pagesWritten, 2);
    EXPECT_TRUE(pdf.contains(0, u(u8"Модель ТС:")));
    EXPECT_TRUE(pdf.contains(0, u(u8"ЦЕНОСКОП")));
    EXPECT_FALSE(pdf.contains(0, u(u8"Источник информации:")));
    EXPECT_FALSE(pdf.contains(1, u(u8"ЦЕНОСКОП")));
    EXPECT_TRUE(pdf.contains(1, u(u8"Кондиционер")));
    EXPECT_TRUE(pdf.contains(1, u(u8"Источник информации:")));
    const auto source = pdf.bounds(1, u(u8"Источник"));
    ASSERT_TRUE(source);
    EXPECT_NEAR(source->bottom(), 267.8 + 4.8 + 0.905 * 10 * 25.4 / 72, 1.0);
}

TEST_F(ExtractPdf, APdfThatCannotBeWrittenIsAnError) {
    const auto report = print(0);
    ASSERT_TRUE(report);
    EXPECT_THROW(writeReportPdf(*report, dir.filePath(QStringLiteral("missing/extract.pdf"))),
                 Exception);
}

}  // namespace
}  // namespace cenoskop
