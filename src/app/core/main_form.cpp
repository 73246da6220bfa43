#include "main_form.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/issue.h"
#include "data/trace_log.h"
#include "equipment/option_codes.h"

namespace cenoskop {

const std::string& MainWindowDefaultCaption() {
    static const std::string text = cp(u8"Электронная версия \"Ценоскоп\"");
    return text;
}

namespace {

std::string tabCaption(const char8_t* first, const char8_t* second) {
    return MainWindowDefaultCaption() + " (" + cp(u8"версия ") + std::to_string(IssueNumber) + ")" +
           cp(first) + cp(second);
}

}  // namespace

MainForm::MainForm(DataStore& s) : store(s), used(s, filters), newCars(s, filters) {
    caption = MainWindowDefaultCaption();
    Panel_HelpCaption.caption = cp(u8"Условные сокращения");
    grid_Help.setDefaultRowHeight(18);
    grid_Help.onSelectCell = [this](int column, int row) {
        grid_HelpSelectCell(column, row, grid_HelpWidth);
        return true;
    };
}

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

void MainForm::FillAbbreviations() {
    const auto& dictionary = OptionDictionary();
    grid_Help.setColCount(2);
    grid_Help.setRowCount(static_cast<int>(dictionary.size()));
    int widths[2] = {0, 0};
    for (int r = 0; r < static_cast<int>(dictionary.size()); ++r) {
        grid_Help.setCell(0, r, dictionary[r].first);
        grid_Help.setCell(1, r, dictionary[r].second);
        if (measureHelpText) {
            widths[0] = std::max(widths[0], measureHelpText(dictionary[r].first));
            widths[1] = std::max(widths[1], measureHelpText(dictionary[r].second));
        }
    }
    grid_Help.setColWidth(0, widths[0] + 5);
    grid_Help.setColWidth(1, widths[1] + 5);
    grid_Help.setColWidth(0, 60);
}

void MainForm::FormShow(Screen screen) {
    if (screen.width == 800 && screen.height == 600) {
        Panel_HelpCaption.caption = cp(u8"Обозн.");
        geometry.pcMainWidth = 732;
        geometry.maximised = true;
        geometry.restoredHeight = 575;
        geometry.restoredTop = 0;
    } else {
        geometry.width = screen.width > 1024 ? screen.width - 120 : screen.width - 10;
        if (screen.height >= 768) geometry.height = screen.height - 100;
        geometry.restoredHeight = geometry.height;
    }
    used.setListColumnWidths();
    newCars.gNCMarka.setColWidth(0, 200);
    newCars.gNCMarka.setColWidth(1, 0);
    newCars.gNCModel.setColWidth(0, 1000);
    newCars.gNCModel.setColWidth(1, 0);
    newCars.gNCModel.setColWidth(2, 0);
    activePage = 0;
    tsOldCarsShow();
    used.gCharResize();
}

void MainForm::tsOldCarsShow() {
    TraceLog("tsOldCarsShow");
    caption = tabCaption(u8": среднестатистические цены на подержанные ТС, реализуемые на ",
                         u8"территории Украины");
    TraceLog("tsOldCarsShow-2");
    TraceLog("tsOldCarsShow-3");
    bCompVisible = true;
    TraceLog("tsOldCarsShow-4");
    bModifVisible = true;
    TraceLog("tsOldCarsShow-5");
}

void MainForm::tsNewCarsShow() {
    TraceLog("procedure tsNewCarsShow;");
    caption = tabCaption(u8": цены на новые ТС, предоставленные заводами-изготовителями и их ",
                         u8"официальными дилерами");
    bCompVisible = false;
    bModifVisible = false;
}

void MainForm::pcMainChange(int index) {
    activePage = index;
    if (index == 0) {
        tsOldCarsShow();
    } else {
        tsNewCarsShow();
    }
}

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

HelpPanelLayout MainForm::panel_HelpResize(int panelWidth, int panelHeight,
                                           int captionHeight) const {
    HelpPanelLayout l;
    l.gridWidth = panelWidth - 12;
    l.gridHeight = panelHeight - 12 - captionHeight;
    l.captionWidth = l.gridWidth;
    return l;
}

void MainForm::grid_HelpSelectCell(int /*column*/, int row, int gridWidth) {
    grid_Help.hint = grid_Help.cell(1, row);
    const int textWidth = measureHelpText ? measureHelpText(grid_Help.hint) : 0;
    grid_Help.showHint = textWidth > gridWidth - grid_Help.colWidth(0) - 15;
}

void MainForm::bCompClick() {
    const EquipmentMessage m =
        cenoskop::bCompClick(equipmentSelection(used.gModel, used.gCost), store);
    dialogs.inform(m.text, m.caption);
}

bool MainForm::bModifClick() {
    CorrectionResult r = cenoskop::bModifClick(equipmentSelection(used.gModel, used.gCost), store);
    if (r.message) {
        dialogs.inform(r.message->text, r.message->caption);
        return false;
    }
    gComp = std::move(r.gComp);
    return true;
}

}  // namespace cenoskop
