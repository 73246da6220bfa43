/*
 * Holds the norm-hour viewer's logic apart from its widgets: the fixed table of regions and their
 * document pages, the message texts, the launch with its fallbacks, the viewer form's event
 * handlers and the page arithmetic of a scrolled document. OpenNormHourViewer runs the form
 * through the host; the form's FormCreate can raise before FormShow loads the document. The region
 * list's handlers share selectedRegion, which lb_RegionClick turns into a page. placeAt and
 * scrollTopFor convert between a scroll offset and a page-relative place, and pageWithText
 * searches page texts with wrap-around.
 */
#include "norm_hour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/cp1251.h"
#include "data/path_text.h"
#include "data/ui_text.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

// The rows follow the list's order on screen, and their page numbers are not unique: neighbouring
// regions can share a page, as both 17s and both 36s do.
std::vector<RegionPage> makeRegionPages() {
    const std::pair<std::string_view, int> rows[] = {
        {CS_TR("NormHours", "АР Крым"), 2},
        {CS_TR("NormHours", "Винницкая область"), 3},
        {CS_TR("NormHours", "Волынская область"), 5},
        {CS_TR("NormHours", "Днепропетровская область"), 9},
        {CS_TR("NormHours", "Донецкая область"), 10},
        {CS_TR("NormHours", "Житомирская область"), 17},
        {CS_TR("NormHours", "Закарпатская область"), 17},
        {CS_TR("NormHours", "Запорожская область"), 20},
        {CS_TR("NormHours", "Ивано-Франковская область"), 21},
        {CS_TR("NormHours", "Киевская область"), 23},
        {CS_TR("NormHours", "Кировоградская область"), 25},
        {CS_TR("NormHours", "Луганская область"), 28},
        {CS_TR("NormHours", "Львовская область"), 32},
        {CS_TR("NormHours", "Николаевская область"), 33},
        {CS_TR("NormHours", "Одесская область"), 36},
        {CS_TR("NormHours", "Полтавская область"), 36},
        {CS_TR("NormHours", "Ровенская область"), 37},
        {CS_TR("NormHours", "Сумская область"), 40},
        {CS_TR("NormHours", "Тернопольская область"), 42},
        {CS_TR("NormHours", "Харьковская область"), 44},
        {CS_TR("NormHours", "Херсонская область"), 44},
        {CS_TR("NormHours", "Хмельницкая область"), 49},
        {CS_TR("NormHours", "Черкасская область"), 52},
        {CS_TR("NormHours", "Черниговская область"), 55},
        {CS_TR("NormHours", "Черновицкая область"), 56},
        {CS_TR("NormHours", "грузовые ТС и автобусы"), 56},
    };
    std::vector<RegionPage> pages;
    for (const auto& [region, page] : rows) pages.push_back({*fromUtf8(region), page});
    return pages;
}

}  // namespace

// The stored name is the lookup key for its translation, so the table's text must match the
// translated source exactly.
const std::string& regionName(const RegionPage& region) {
    return uiTextOf("NormHours", region.region);
}

const std::vector<RegionPage>& RegionPages() {
    // Built once, on the first call; every later call returns the same vector.
    static const std::vector<RegionPage> pages = makeRegionPages();
    return pages;
}

PdfViewerAbsent::PdfViewerAbsent()
    : Exception(uiText("NormHours", "Встроенный просмотр PDF в этой сборке недоступен")) {}

std::string normHourMissingText(const fs::path& path) {
    return uiText("NormHours", "Файл с нормо-часами не найден ") + "\n\r(" + pathText(path) + ")";
}

std::string normHourDamagedText(const fs::path& path) {
    return uiText("NormHours", "Файл с нормо-часами повреждён и не может быть показан ") + "\n\r(" +
           pathText(path) + ")";
}

const std::string& ViewerLoadFailedText() {
    return uiText("Contents",
                  "Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0");
}

const std::string& NormHourCaption() {
    return uiText("NormHours", "Стоимость нормо-часа ремонтно-восстановительных работ");
}

// The missing-file message does not stop the launch; the viewer is still run and reports the
// missing file again in FormShow.
void OpenNormHourViewer(const NormHourHost& host) {
    const fs::path path = documentPath(host.programFolder, NormHourDocument());
    if (!host.fileExists(path)) host.dialogs.inform(normHourMissingText(path));
    try {
        host.runViewer();
    } catch (const PdfViewerAbsent&) {
        // No PDF component: the operating system's viewer shows the document; its errors go on up.
        host.showDocument(NormHourDocument());
    } catch (const DocumentDamaged& e) {
        // Another viewer would not read it either; asking to install one would mislead.
        host.dialogs.inform(e.what());
    } catch (const std::exception& first) {
        // A second viewer is tried for any other failure. If it fails too, the first error's text
        // is shown, because that error explains why the built-in viewer did not open.
        try {
            host.showDocument(NormHourDocument());
        } catch (const std::exception&) {
            host.dialogs.inform(first.what());
        }
    }
}

NormHourForm::NormHourForm(fs::path programFolder, PdfViewer& viewer, Dialogs dialogs)
    : programFolder_(std::move(programFolder)), viewer_(viewer), dialogs_(std::move(dialogs)) {}

fs::path NormHourForm::documentPath() const {
    return cenoskop::documentPath(programFolder_, NormHourDocument());
}

void NormHourForm::FormCreate() {
    // Availability is tested first, so a machine without a component always gets PdfViewerAbsent.
    // A missing file passes here and is reported by FormShow instead.
    if (!viewer_.available()) throw PdfViewerAbsent();
    const fs::path path = documentPath();
    if (fileExists(path) && !viewer_.canRead(path)) {
        throw DocumentDamaged(normHourDamagedText(path));
    }
}

void NormHourForm::FormShow(bool sender) {
    const fs::path path = documentPath();
    if (!fileExists(path)) {
        dialogs_.inform(normHourMissingText(path));
    } else {
        // Set before loading, so a failed load still leaves region 0 selected and the window
        // maximised.
        selectedRegion = 0;
        maximised = true;
        try {
            viewer_.loadFile(path);
            // b_HideClick passes false. The reload then skips the explicit turn to page 1.
            if (sender) viewer_.goToPage(1);
        } catch (const std::exception&) {
            dialogs_.inform(ViewerLoadFailedText());
        }
    }
    // Runs on every path, including a missing document, so the panel always matches its height.
    layOutPanel();
}

void NormHourForm::lb_RegionClick() {
    const auto& pages = RegionPages();
    // Only an index inside the table turns a page: -1 or a row past the end does nothing. For
    // example, row 3 turns to page 9.
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (i == selectedRegion) viewer_.goToPage(pages[static_cast<size_t>(i)].page);
    }
}

void NormHourForm::lb_RegionSelect(int row, bool byMousePress) {
    selectedRegion = row;
    // A mouse press is followed by lb_RegionClickRow on release; turning here as well would turn
    // the page twice.
    if (!byMousePress) lb_RegionClick();
}

void NormHourForm::lb_RegionClickRow(int row) {
    selectedRegion = row;
    lb_RegionClick();
}

void NormHourForm::b_HideClick() {
    panelVisible = false;
    pdfFillsWindow = true;
    FormShow(false);
}

void NormHourForm::b_CloseClick() {
    if (close) close();
}

void NormHourForm::layOutPanel() {
    // With the default height of 446, this gives a 405-pixel list and buttons at 412, the same as
    // the layout's defaults.
    layout.lbRegionHeight = panelHeight - 41;
    layout.bCloseTop = panelHeight - 34;
    layout.bHideTop = layout.bCloseTop;
}

void NormHourForm::FormResizeState(bool maximisedNow) {
    maximised = maximisedNow;
}

void NormHourForm::PanelResize(int height) {
    panelHeight = height;
    layOutPanel();
}

// The bands must be in ascending order. With bands {0,100} and {110,100}, 105 falls in the gap and
// gives {1, 0}, and 150 gives {1, 0.4}. Past the last band the result is {last, 1}; with no bands
// it is {0, 0}.
PagePlace placeAt(const std::vector<PageBand>& pages, int scrollTop) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const PageBand& band = pages[i];
        if (scrollTop >= band.top + band.height) continue;
        const int page = static_cast<int>(i);
        if (scrollTop <= band.top || band.height <= 0) return {page, 0};
        return {page, static_cast<double>(scrollTop - band.top) / band.height};
    }
    if (pages.empty()) return {};
    return {static_cast<int>(pages.size()) - 1, 1};
}

// Clamps both the page and the fraction, then inverts placeAt: {1, 0.4} on the bands above gives
// 110 + 40 = 150.
int scrollTopFor(const std::vector<PageBand>& pages, const PagePlace& place) {
    if (pages.empty()) return 0;
    const int page = std::clamp(place.page, 0, static_cast<int>(pages.size()) - 1);
    const PageBand& band = pages[static_cast<size_t>(page)];
    return band.top +
           static_cast<int>(std::lround(std::clamp(place.fraction, 0.0, 1.0) * band.height));
}

std::optional<int> pageWithText(const std::vector<std::string>& pageTexts, std::string_view query,
                                int fromPage) {
    const int count = static_cast<int>(pageTexts.size());
    if (query.empty() || count == 0) return std::nullopt;
    // An out-of-range start is clamped. With 5 pages and a start of 3, pages 3, 4, 0, 1 and 2 are
    // tried in that order, each once.
    const int start = std::clamp(fromPage, 0, count - 1);
    for (int step = 0; step < count; ++step) {
        const int page = (start + step) % count;
        if (pageTexts[static_cast<size_t>(page)].find(query) != std::string::npos) return page;
    }
    return std::nullopt;
}

}  // namespace cenoskop
