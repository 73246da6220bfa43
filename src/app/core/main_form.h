// The main window TfMainCS60 without widgets: both tabs' form models, the window's creation
// sequence, its first showing, the tab captions, the developer view, the abbreviations panel and
// the two equipment buttons of the toolbar.
//
// Event                reads                          writes
// -------------------  -----------------------------  -----------------------------------------
// FormCreate           the six data files             trace log opened; both tabs filled in the
//                                                     creation order, each step's bare name
//                                                     traced after it; grid_Help (last step).
//                                                     An error ends the sequence (raised to the
//                                                     caller, which shows the error box).
// FormShow             the screen's place and size    window geometry, the abbreviations'
//                                                     place, list column widths, page 0,
//                                                     gChar column widths
// tsOldCarsShow        —                              caption, bComp/bModif shown, trace lines
// tsNewCarsShow        —                              caption, bComp/bModif hidden, trace line
// FormMouseDown        button, modifiers              developer view on (once), column widths,
//                                                     maximise button
// panel_HelpResize     panel and caption sizes        grid_Help and caption geometry
// pcMainChange         the page turned to              activePage or helpPageShown, then
//                                                     tsOldCarsShow or tsNewCarsShow
// grid_HelpSelectCell  measured description width     grid_Help hint and its switch (raised by
//                                                     a click on a grid_Help row)
// bCompClick           gModel, gCost selections       an information box
// bModifClick          gModel, gCost selections       gComp and comp (the ticks kept for the
//                                                     same model and year), or an information
//                                                     box
// TfCompClose          comp's ticks                   lPriceComp: the corrected asking price
//                                                     while an item is ticked, else empty
// (used-tab selection) gModel, gCost selections       another model or year clears comp's
//                                                     ticks and lPriceComp
// bPrintClick          the active tab's selections    rep's labels and memos; the extract to
//                                                     preview, or nothing (a box said why)
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "data/controls.h"
#include "data/data_store.h"
#include "data/filter_controls.h"
#include "data/grid.h"
#include "data/screen_area.h"
#include "equipment/comp_form.h"
#include "equipment/equipment_correction.h"
#include "newcars/new_cars_form.h"
#include "report/report_form.h"
#include "tab_layout.h"
#include "valuation/used_cars_form.h"

namespace cenoskop {

// The main window's size as designed, and the least width the user may narrow it to.
inline constexpr int kMainWindowDesignWidth = 798;
inline constexpr int kMainWindowDesignHeight = 575;
inline constexpr int kMainWindowLeastWidth = 790;

struct MainWindowGeometry {
    int width = kMainWindowDesignWidth;
    int height = kMainWindowDesignHeight;
    bool maximised = false;
    // The size and place the window returns to from the maximised state.
    int restoredHeight = kMainWindowDesignHeight;
    int restoredTop = -1;  // -1: centred
    int pcMainWidth = 782;
    // The window's place on the desktop when it is not maximised: centred on the screen.
    int left = 0;
    int top = 0;
    // The abbreviations are a page of pcMain, which then takes the whole width, rather than a
    // panel beside it too narrow to read them in.
    bool helpAsPage = false;
    // The abbreviations panel's width beside the tabs: the rest of the window after the splitter.
    int helpPanelWidth() const {
        return helpAsPage ? 0 : std::max(0, width - pcMainWidth - kSplitterWidth);
    }
    friend bool operator==(const MainWindowGeometry&, const MainWindowGeometry&) = default;
};

struct HelpPanelLayout {
    int gridWidth = 0;
    int gridHeight = 0;
    int captionWidth = 0;
    friend bool operator==(const HelpPanelLayout&, const HelpPanelLayout&) = default;
};

enum class MouseButton { Left, Right, Middle };

class MainForm {
  public:
    explicit MainForm(DataStore& store);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    DataStore& store;
    FilterControls filters;
    UsedCarsForm used;
    NewCarsForm newCars;

    // Window state.
    bool developerView = false;
    bool maximizeButton = false;
    std::string caption;
    int activePage = 0;  // 0 used vehicles, 1 new vehicles: the tab last shown
    // The abbreviations page is shown (when they are a page); the caption, the toolbar and the
    // extract stay those of the active page.
    bool helpPageShown = false;
    // The page of pcMain shown: the active page, or the abbreviations page after both tabs.
    int shownPage() const { return helpPageShown ? 2 : activePage; }
    bool bCompVisible = true;
    bool bModifVisible = true;
    MainWindowGeometry geometry;

    // The abbreviations panel.
    Label Panel_HelpCaption;
    Grid grid_Help{2, 1};

    // Measured by the view once the issue is read: what the price grid needs to show every
    // priced year, and the window's height outside a tab's page (the toolbar, the tab bar and
    // the frames). FormShow decides from them where the abbreviations go.
    CostGridNeed costGridNeed;
    int pageChromeHeight = 0;
    // Width of a text in grid_Help's font; the view supplies it.
    std::function<int(const std::string&)> measureHelpText;
    Dialogs dialogs;
    // The correction table shown in TfComp; the view shows it when bModifClick returns true.
    Grid gComp{4, 1};
    // TfComp's own state: the table as shown, the items ticked as fitted, their sum.
    CompForm comp;
    // The results' line of the asking price corrected for the ticked equipment, under the
    // guide's figures; empty while nothing is ticked.
    Label lPriceComp;

    // Creation: steps 1 to 6 of the window's creation. Raises the first error met.
    void FormCreate();
    void FillAbbreviations();
    // The code column of grid_Help: the design's 60 pixels beside the tabs, the widest code
    // (measured when filled) on the abbreviations page.
    void fitHelpCodeColumn();
    int helpCodeWidth = 0;

    // First showing on the given screen.
    void FormShow(const ScreenArea& screen);
    void tsOldCarsShow();
    void tsNewCarsShow();
    // The user turned pcMain to page `index`: that page's show reaction (the abbreviations
    // page, index 2, has none).
    void pcMainChange(int index);
    // The interface language changed: every text of the program's own that the window shows is
    // written again in the new one; the selections, filters and the developer view stay.
    void Retranslate();
    bool captionFromTab = false;  // a tab's show reaction has set the caption

    // A press on the window's own surface; true when it switched the developer view on.
    bool FormMouseDown(MouseButton button, bool ctrl, bool alt, bool shift, bool otherButtons,
                       bool doubleClick);

    HelpPanelLayout panel_HelpResize(int panelWidth, int panelHeight, int captionHeight) const;
    void grid_HelpSelectCell(int column, int row, int gridWidth);
    // grid_Help's resize event with its new (outer) width; its select-cell reaction measures
    // against it.
    void grid_HelpResize(int width) { grid_HelpWidth = width; }
    int grid_HelpWidth = 288;

    // The toolbar's equipment buttons. bModifClick returns true when TfComp is to be shown
    // with gComp; otherwise it has shown its message.
    void bCompClick();
    bool bModifClick();
    // TfComp closed: the results show the corrected price while an item is ticked.
    void TfCompClose();
    // The used-vehicle tab's model or year may have changed: the ticks of another one go.
    void followSelection();

    // The report form TfRep of the run, kept with the window so that its labels and memos keep
    // the texts last written into them.
    ReportForm rep;
    // The toolbar's "Получить выписку": the extract of the active tab, to be shown in the
    // preview; nothing when there is none.
    std::optional<Report> bPrintClick();
};

// The title of pcMain's page `page`: "Подержанные ТС", "Новые ТС".
const std::string& pcMainTabTitle(int page);

// "Электронная версия \"Ценоскоп\"", the window's caption before a tab sets its own.
const std::string& MainWindowDefaultCaption();

}  // namespace cenoskop
