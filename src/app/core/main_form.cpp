/*
 * The main window's model, without widgets. The constructor wires the used tab's selection to the
 * equipment form. FormCreate fills both tabs and then the abbreviations. FormShow places the
 * window and decides whether the abbreviations are a panel or a page; it relies on costGridNeed
 * and pageChromeHeight, which the view must set first. The tab reactions set the caption and the
 * toolbar's equipment buttons. Retranslate rewrites every text while keeping the state. The
 * toolbar handlers pass the tabs' selections to free functions of the same names.
 */
#include "main_form.h"

#include <algorithm>

#include "app/core/tab_layout.h"
#include "data/cp1251.h"
#include "data/issue.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "equipment/option_codes.h"

namespace cenoskop {

// Page 0 is the used tab; any other value gives the new-vehicle title.
const std::string& pcMainTabTitle(int page) {
    return page == 0 ? uiText("MainWindow", "Подержанные ТС") : uiText("MainWindow", "Новые ТС");
}

const std::string& MainWindowDefaultCaption() {
    return uiText("MainWindow", "Электронная версия \"Ценоскоп\"");
}

namespace {

// The result is the default caption, then " (" + "версия " + IssueNumber + ")", then text, which
// begins with ": ".
std::string tabCaption(const std::string& text) {
    return MainWindowDefaultCaption() + " (" + uiText("MainWindow", "версия ") +
           std::to_string(IssueNumber) + ")" + text;
}

std::string usedTabCaption() {
    return tabCaption(uiText("MainWindow",
                             ": среднестатистические цены на подержанные ТС, реализуемые на "
                             "территории Украины"));
}

std::string newTabCaption() {
    return tabCaption(uiText("MainWindow",
                             ": цены на новые ТС, предоставленные заводами-изготовителями и их "
                             "официальными дилерами"));
}

}  // namespace

// filters is declared before used and newCars, so it is constructed by the time they receive it.
// That member order must stay.
MainForm::MainForm(DataStore& s) : store(s), used(s, filters), newCars(s, filters) {
    caption = MainWindowDefaultCaption();
    Panel_HelpCaption.caption = uiText("MainWindow", "Условные сокращения");
    grid_Help.setDefaultRowHeight(18);
    // Any change of the used tab's selection reaches followSelection, which can clear comp's
    // ticks.
    used.onSelectionChanged = [this] { followSelection(); };
    // The grids' widths as designed, until the view reports the widths they take.
    used.gModelWidth = designRect("gModel").width;
    used.gCharWidth = designRect("gChar").width;
    used.gCostWidth = designRect("gCost").width;
    // Measures against the last width that grid_HelpResize reported, 288 until the view reports
    // one, and accepts every cell.
    grid_Help.onSelectCell = [this](int column, int row) {
        grid_HelpSelectCell(column, row, grid_HelpWidth);
        return true;
    };
}

// The trace is opened before any step traces. The abbreviations are filled last.
void MainForm::FormCreate() {
    developerView = false;
    used.developerView = false;
    TraceOpen();
    store.RestoringSelection = false;
    // Decimal numbers are read and written with "." everywhere, whatever the user's locale.
    used.FormCreate([](const char* step) { TraceLog(step); });
    newCars.CreateNewCarsLists();
    FillAbbreviations();
}

// Makes one row per dictionary entry. Widths are measured only when the view has supplied
// measureHelpText; otherwise both stay 0 and the columns get just the 5-pixel padding. Column 1 is
// measured from the description as stored in the cell. helpCodeWidth keeps the measured code width
// for page mode, and fitHelpCodeColumn then decides column 0.
void MainForm::FillAbbreviations() {
    const auto& dictionary = OptionDictionary();
    grid_Help.setColCount(2);
    grid_Help.setRowCount(static_cast<int>(dictionary.size()));
    int widths[2] = {0, 0};
    for (int r = 0; r < static_cast<int>(dictionary.size()); ++r) {
        grid_Help.setCell(0, r, dictionary[r].first);
        grid_Help.setCell(1, r, optionDescription(dictionary[r].second));
        if (measureHelpText) {
            widths[0] = std::max(widths[0], measureHelpText(dictionary[r].first));
            widths[1] = std::max(widths[1], measureHelpText(grid_Help.cell(1, r)));
        }
    }
    grid_Help.setColWidth(0, widths[0] + 5);
    grid_Help.setColWidth(1, widths[1] + 5);
    helpCodeWidth = widths[0] + 5;
    fitHelpCodeColumn();
}

// Example: a measured code width of 85 gives 85 on the page, but the design width beside the tabs.
void MainForm::fitHelpCodeColumn() {
    // 60 pixels beside the tabs, as designed; the codes whole on a page of their own.
    grid_Help.setColWidth(
        0, geometry.helpAsPage ? std::max(kHelpCodeWidth, helpCodeWidth) : kHelpCodeWidth);
}

// An 800×600 screen gets the window maximised with pcMain at 732. Elsewhere the width leaves 120
// pixels on screens over 1024 wide (1280 gives 1160) and 10 pixels otherwise (1024 gives 1014).
// The height shrinks to screen minus 100 only from 768 up (768 gives 668); below that the design
// height stays.
void MainForm::FormShow(const ScreenArea& screen) {
    if (screen.width == 800 && screen.height == 600) {
        geometry.pcMainWidth = 732;
        geometry.maximised = true;
        geometry.restoredHeight = kMainWindowDesignHeight;
        geometry.restoredTop = 0;
    } else {
        geometry.width = screen.width > 1024 ? screen.width - 120 : screen.width - 10;
        if (screen.height >= 768) geometry.height = screen.height - 100;
        geometry.restoredHeight = geometry.height;
        const ScreenPlace place = centredOn(screen, geometry.width, geometry.height);
        geometry.left = place.left;
        geometry.top = place.top;
    }
    // Where the panel beside the tabs is too narrow to read the abbreviations in, they become a
    // page of the tabs, which take the whole width: the descriptions whole, and the tabs' pages
    // at their designed width. So they do where the whole width, and not the tabs beside the
    // panel, shows every priced year (in a column of its own).
    const int windowWidth = geometry.maximised ? screen.width : geometry.width;
    const int pageHeight =
        (geometry.maximised ? screen.height : geometry.height) - pageChromeHeight;
    const auto everyYearShown = [&](int tabsWidth) {
        return everyPriceInView(tabsWidth - kTabPaneWidth, pageHeight, costGridNeed);
    };
    // The abbreviations become a page when the panel cannot fit, or when the tabs at their own
    // width lose a priced year that the whole width would show.
    geometry.helpAsPage = !helpPanelFitsBeside(windowWidth, geometry.pcMainWidth) ||
                          (!everyYearShown(geometry.pcMainWidth) && everyYearShown(windowWidth));
    if (geometry.helpAsPage) geometry.pcMainWidth = windowWidth;
    // This must follow the decision, because helpAsPage selects the code column's width.
    fitHelpCodeColumn();
    used.setListColumnWidths();
    // In the new-vehicle lists only the first column is visible; the others are hidden at width 0.
    newCars.gNCMarka.setColWidth(0, 200);
    newCars.gNCMarka.setColWidth(1, 0);
    newCars.gNCModel.setColWidth(0, 1000);
    newCars.gNCModel.setColWidth(1, 0);
    newCars.gNCModel.setColWidth(2, 0);
    activePage = 0;
    helpPageShown = false;
    // Page 0's show reaction sets the caption and shows the equipment buttons. gChar is resized
    // after the list widths are set.
    tsOldCarsShow();
    used.gCharResize();
}

void MainForm::tsOldCarsShow() {
    TraceLog("tsOldCarsShow");
    caption = usedTabCaption();
    // Retranslate uses this flag to rebuild the caption from the active tab rather than the
    // default.
    captionFromTab = true;
    TraceLog("tsOldCarsShow-2");
    TraceLog("tsOldCarsShow-3");
    bCompVisible = true;
    TraceLog("tsOldCarsShow-4");
    bModifVisible = true;
    TraceLog("tsOldCarsShow-5");
}

void MainForm::tsNewCarsShow() {
    TraceLog("procedure tsNewCarsShow;");
    caption = newTabCaption();
    captionFromTab = true;
    bCompVisible = false;
    bModifVisible = false;
}

// The abbreviations are refilled only if they have been filled before. The grid starts with one
// empty row, which counts as not yet filled. The selected row is restored without raising select
// events, and the hint is refreshed only if it is shown. TfCompClose comes last so that lPriceComp
// is also written in the new language.
void MainForm::Retranslate() {
    if (captionFromTab) {
        caption = activePage == 0 ? usedTabCaption() : newTabCaption();
    } else {
        caption = MainWindowDefaultCaption();
    }
    Panel_HelpCaption.caption = uiText("MainWindow", "Условные сокращения");
    if (grid_Help.rowCount() > 1 || !grid_Help.cell(0, 0).empty()) {
        const int selected = grid_Help.selectedRow();
        FillAbbreviations();
        grid_Help.setSelectionSilently(selected);
        if (grid_Help.showHint) grid_Help.hint = grid_Help.cell(1, selected);
    }
    used.Retranslate();
    newCars.Retranslate();
    comp.Retranslate();
    TfCompClose();
}

// Page 2 only sets the flag; activePage is left unchanged, so the caption, toolbar and extract
// remain those of the previous tab. Any other page besides 0 counts as the new-vehicle tab.
void MainForm::pcMainChange(int index) {
    helpPageShown = index == 2;
    if (helpPageShown) return;
    activePage = index;
    if (index == 0) {
        tsOldCarsShow();
    } else {
        tsNewCarsShow();
    }
}

// Only a single left click with Ctrl and Alt, without Shift or any other button, switches the
// developer view on. Each such click reapplies the widths and returns true. gModel shows three
// columns (170, 50, 50) and hides the last two.
bool MainForm::FormMouseDown(MouseButton button, bool ctrl, bool alt, bool shift, bool otherButtons,
                             bool doubleClick) {
    if (button != MouseButton::Left || !ctrl || !alt || shift || otherButtons || doubleClick) {
        return false;
    }
    developerView = true;
    used.developerView = true;
    used.gMarka.setColWidth(0, 100);
    used.gMarka.setColWidth(1, 50);
    const int modelWidths[] = {170, 50, 50, 0, 0};
    for (int c = 0; c < 5; ++c) used.gModel.setColWidth(c, modelWidths[c]);
    maximizeButton = true;
    // Bring the decline column into view at once rather than at the next resize.
    used.gCostResize();
    return true;
}

// Example: with a design margin of 4 and a 300×400 panel with a 20-pixel caption, the grid is 292
// wide and 400 − 8 − 20 = 372 high.
HelpPanelLayout MainForm::panel_HelpResize(int panelWidth, int panelHeight,
                                           int captionHeight) const {
    HelpPanelLayout l;
    // The list keeps the designed margin on both sides, and below the caption twice over.
    const int margins = 2 * designRect("grid_Help").x;
    l.gridWidth = panelWidth - margins;
    l.gridHeight = panelHeight - margins - captionHeight;
    l.captionWidth = l.gridWidth;
    return l;
}

// The hint is shown when the description is wider than the grid minus the code column minus 15.
// Example: 288 − 60 − 15 = 213, so a 250-pixel description shows its hint. Without measureHelpText
// the text width counts as 0.
void MainForm::grid_HelpSelectCell(int /*column*/, int row, int gridWidth) {
    grid_Help.hint = grid_Help.cell(1, row);
    const int textWidth = measureHelpText ? measureHelpText(grid_Help.hint) : 0;
    grid_Help.showHint = textWidth > gridWidth - grid_Help.colWidth(0) - 15;
}

// extractCorrectionOf(comp) carries the ticked equipment into the extract.
std::optional<Report> MainForm::bPrintClick() {
    return cenoskop::bPrintClick(rep, used, newCars, activePage, store, dialogs,
                                 extractCorrectionOf(comp));
}

// Every outcome of this handler ends in an information box.
void MainForm::bCompClick() {
    const EquipmentMessage m =
        cenoskop::bCompClick(equipmentSelection(used.gModel, used.gCost), store);
    dialogs.inform(m.text, m.caption);
}

bool MainForm::bModifClick() {
    const EquipmentSelection selection = equipmentSelection(used.gModel, used.gCost);
    CorrectionResult r = cenoskop::bModifClick(selection, store);
    // A message means no correction table: gComp and comp are left unchanged.
    if (r.message) {
        dialogs.inform(r.message->text, r.message->caption);
        return false;
    }
    gComp = std::move(r.gComp);
    comp.fill(selection, gComp);
    return true;
}

void MainForm::TfCompClose() {
    // The label stays empty while nothing is ticked.
    lPriceComp.caption = comp.anyTicked() ? CompResultText(comp.correctedPrice()) : std::string();
}

void MainForm::followSelection() {
    // comp compares the new model and year with its own; TfCompClose then rewrites lPriceComp to
    // match comp's ticks.
    comp.follow(equipmentSelection(used.gModel, used.gCost));
    TfCompClose();
}

}  // namespace cenoskop
