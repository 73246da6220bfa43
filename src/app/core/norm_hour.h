// The norm-hour viewer TFNormoChas without widgets: the region table, the opening of the
// viewer from the contents window and the viewer's own events, over a PDF component that
// loads a file and turns to a page.
//
// Event               reads                            writes / calls
// ------------------  -------------------------------  ---------------------------------------
// OpenNormHourViewer  the document's presence          message; viewer run modally; on failure
//                                                      the document goes to ShowDocument
// FormCreate          the PDF component                raises when none is available or it
//                                                      cannot read the document
// FormShow(sender)    the document's presence          region 0 selected, maximised, document
//                                                      loaded, page 1 (with a sender), panel
//                                                      layout; messages
// lb_RegionClick      the selected region              the region's page
// lb_RegionSelect     a row chosen by keys or a press  the selected region; by keys also the
//                                                      click (a press is followed by one)
// lb_RegionClickRow   a row clicked                    the selected region, its page
// b_HideClick         —                                panel hidden for good, document reloaded
// b_CloseClick        —                                viewer closed
// FormResizeState     the user maximised or restored   maximised (FormShow alone maximises)
// PanelResize         the panel's new height           the panel's layout
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course_form.h"
#include "data/controls.h"
#include "data/errors.h"

namespace cenoskop {

struct RegionPage {
    std::string region;
    int page;
};

// The 26 entries of the region list with the page of the document that holds each region.
const std::vector<RegionPage>& RegionPages();
// A region's name in the interface language (the table holds the Russian one).
const std::string& regionName(const RegionPage& region);

// Raised when no PDF component is available; the document then goes to the operating system's
// viewer.
class PdfViewerAbsent : public Exception {
  public:
    PdfViewerAbsent();
};

// The PDF component the viewer shows the document with. Its operations raise on failure.
class PdfViewer {
  public:
    virtual ~PdfViewer() = default;
    // False when this build or machine has no PDF component.
    virtual bool available() const = 0;
    // True when the component can read the file (a trial load that changes nothing shown).
    virtual bool canRead(const std::filesystem::path& path) = 0;
    // Shows the document from its first page.
    virtual void loadFile(const std::filesystem::path& path) = 0;
    // Turns to a page counted from 1.
    virtual void goToPage(int page) = 0;
};

// What OpenNormHourViewer needs of its surroundings: the program folder, the file test, the
// message boxes, the viewer window and the document opener.
struct NormHourHost {
    std::filesystem::path programFolder;
    std::function<bool(const std::filesystem::path&)> fileExists = fileExistsOnDisk;
    Dialogs dialogs;
    // Creates the viewer, shows it modally and destroys it once it has closed. Raises
    // PdfViewerAbsent (or another error) when the viewer cannot be created.
    std::function<void()> runViewer;
    // ShowDocument of the contents window.
    std::function<void(const std::string& name)> showDocument;
};

// Raised when the viewer is there but cannot read the document: the file is damaged (cut
// short, empty, not a PDF). The user is told so; no other viewer is tried.
class DocumentDamaged : public Exception {
  public:
    using Exception::Exception;
};
// "Файл с нормо-часами повреждён и не может быть показан \n\r(" + path + ")".
std::string normHourDamagedText(const std::filesystem::path& path);

// "Файл с нормо-часами не найден \n\r(" + path + ")".
std::string normHourMissingText(const std::filesystem::path& path);
// "Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0".
const std::string& ViewerLoadFailedText();
// "Стоимость нормо-часа ремонтно-восстановительных работ".
const std::string& NormHourCaption();

void OpenNormHourViewer(const NormHourHost& host);

// A place in a document shown page under page: the page at the view's top edge (from 0) and
// how far down that page the edge lies (0 its top, 1 its bottom). The view keeps its place in
// these terms, so that a resize, which scales every page, keeps the same page in view.
struct PagePlace {
    int page = 0;
    double fraction = 0;
    friend bool operator==(const PagePlace&, const PagePlace&) = default;
};
// Where a page lies in the view's scrolled area, in pixels.
struct PageBand {
    int top = 0;
    int height = 0;
};
// The place of the view's top edge at `scrollTop`. Above the first page it is the first
// page's top; in the gap between two pages, the next page's top.
PagePlace placeAt(const std::vector<PageBand>& pages, int scrollTop);
// The scroll position that puts `place` at the view's top edge.
int scrollTopFor(const std::vector<PageBand>& pages, const PagePlace& place);

// The panel's design: width 197, list 195 wide, the buttons 80 x 27 at x 21 and 104.
struct NormHourPanelLayout {
    int lbRegionHeight = 405;
    int bCloseTop = 412;
    int bHideTop = 412;
    friend bool operator==(const NormHourPanelLayout&, const NormHourPanelLayout&) = default;
};
inline constexpr int kNormHourPanelWidth = 197;
inline constexpr int kNormHourMinWidth = 230;
inline constexpr int kNormHourMinHeight = 480;
inline constexpr int kNormHourDesignWidth = 784;
inline constexpr int kNormHourDesignHeight = 480;
// Sizeable, with minimise, maximise and close buttons.
inline constexpr WindowBorder kNormHourBorder{true, true, true, true};

class NormHourForm {
  public:
    NormHourForm(std::filesystem::path programFolder, PdfViewer& viewer, Dialogs dialogs);

    std::function<bool(const std::filesystem::path&)> fileExists = fileExistsOnDisk;
    // Closes the window; set by the view.
    std::function<void()> close;

    // The list's selected entry (-1: none).
    int selectedRegion = -1;
    bool panelVisible = true;
    // The window's state: FormShow maximises it, the user may restore it.
    bool maximised = false;
    // The document fills the whole window (after b_Hide) rather than the area beside the panel.
    bool pdfFillsWindow = false;
    // The panel's height, kept up to date by the view.
    int panelHeight = 446;
    NormHourPanelLayout layout;

    std::filesystem::path documentPath() const;

    // Raises PdfViewerAbsent without a PDF component, and an error when the document exists
    // but the component cannot read it.
    void FormCreate();
    void FormShow(bool sender);
    // The list's click reaction: turns to the page of the selected entry.
    void lb_RegionClick();
    // The list's selection moved to `row`: by the keyboard that is a click; by a mouse press
    // the click follows when the button is released (lb_RegionClickRow).
    void lb_RegionSelect(int row, bool byMousePress);
    // An entry clicked with the mouse.
    void lb_RegionClickRow(int row);
    void b_HideClick();
    void b_CloseClick();
    // The panel's layout for its current height.
    void layOutPanel();
    // The user maximised or restored the window; only FormShow maximises it again.
    void FormResizeState(bool maximisedNow);
    // The panel took a new height (the window was resized).
    void PanelResize(int height);

  private:
    std::filesystem::path programFolder_;
    PdfViewer& viewer_;
    Dialogs dialogs_;
};

// The search of a document's text (Ctrl+F in the program's viewers): the first page, from
// `fromPage` on and round to the pages before it, whose text holds `query`; pages from 0, texts
// compared as given (the viewer folds their case). Nothing for an empty query or when no page
// holds it.
std::optional<int> pageWithText(const std::vector<std::string>& pageTexts, std::string_view query,
                                int fromPage);

// The search bar of a document view. Each search goes on from the page found last, round past
// the last page to the first; a text typed anew starts again from the page in view. What the bar
// says after a search is `resultText()`.
class DocumentSearch {
  public:
    // The search text was edited.
    void textEdited();
    // Searches `pageTexts` (case-folded, as `query`) with the page `shownPage` in view: the page to
    // turn to, or nothing when no page holds the text. An empty query searches nothing and says
    // nothing.
    std::optional<int> find(const std::vector<std::string>& pageTexts, std::string_view query,
                            int shownPage);
    // "Страница N" (the page found, from 1), "Не найдено", or empty before a search; cp1251 in the
    // interface language.
    std::string resultText() const;

  private:
    std::optional<int> found_;
    bool searched_ = false;
};

}  // namespace cenoskop
