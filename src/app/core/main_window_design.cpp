#include "main_window_design.h"

#include <cstdlib>

namespace cenoskop {

namespace {

using K = DesignKind;
using C = DesignColour;

constexpr TextKey kFilter = trKey("MainWindow", "Фильтр");
constexpr TextKey kClear = trKey("MainWindow", "Очистить фильтр");
constexpr TextKey kInputNote = trKey("MainWindow", "Язык ввода влияет на отображаемую информацию.");
constexpr TextKey kLayoutHint = trKey("MainWindow", "Следите за раскладкой клавиатуры");
constexpr DesignFont kNoteFont{"MS Sans Serif", 8, true};
constexpr uint8_t kTopRight = kAnchorTop | kAnchorRight;
constexpr uint8_t kAcross = kAnchorLeft | kAnchorTop | kAnchorRight;
constexpr uint8_t kDown = kAnchorLeft | kAnchorTop | kAnchorBottom;
constexpr uint8_t kBottomLeft = kAnchorLeft | kAnchorBottom;
constexpr uint8_t kAlongBottom = kAnchorLeft | kAnchorRight | kAnchorBottom;

std::vector<DesignEntry> makeDesign() {
    // One control a line: name, parent, kind, place, anchors, caption, face, text and back colours.
    // clang-format off
    return {
        // The pages, each the size its controls are designed for: the new vehicles' lists end
        // 6 pixels higher than the used vehicles' note; the abbreviations panel beside the tabs.
        {"tsOldCars", "pcMain", K::Page, {0, 0, kTabDesignWidth, kTabDesignHeight}, kAnchorAll},
        {"tsNewCars", "pcMain", K::Page, {0, 0, kTabDesignWidth, kTabDesignHeight - 6}, kAnchorAll},
        {"panel_Help", "Splitter1", K::Page, {0, 0, 300, 432}, kAnchorAll},

        // Used vehicles: the filter box, its captions, boxes and clear button.
        {"GroupBox1", "tsOldCars", K::GroupBox, {0, -2, 475, 116}, kAcross, kFilter},
        {"L_FilterMarka", "GroupBox1", K::Caption, {8, 14, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Марка")},
        {"L_FilterModel", "GroupBox1", K::Caption, {128, 14, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Модель")},
        {"L_FilterKuzov", "GroupBox1", K::Caption, {248, 14, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Тип кузова")},
        {"L_FilterEngine", "GroupBox1", K::Caption, {373, 14, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Тип двигателя")},
        {"L_FilterVolume", "GroupBox1", K::Caption, {8, 57, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Объём двигателя")},
        {"L_FilterVolume1", "GroupBox1", K::Caption, {119, 57, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "от")},
        {"L_FilterVolume2", "GroupBox1", K::Caption, {213, 57, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "до")},
        {"e_FilterMarkaOld", "GroupBox1", K::LineEdit, {8, 29, 115, 21}},
        {"e_FilterModelOld", "GroupBox1", K::LineEdit, {128, 29, 115, 21}},
        {"e_FilterKuzov", "GroupBox1", K::ComboBox, {248, 29, 120, 21}},
        {"e_FilterEngine", "GroupBox1", K::ComboBox, {373, 29, 95, 21}},
        {"e_Volume1", "GroupBox1", K::VolumeBox, {134, 53, 72, 21}},
        {"e_Volume2", "GroupBox1", K::VolumeBox, {229, 53, 72, 21}},
        {"b_Clear1", "GroupBox1", K::Button, {340, 51, 128, 25}, kTopRight, kClear},
        // The two keyboard notes, and in the second one's place the note of a filter text read
        // on another layout while there is one.
        {"L_InputNote", "GroupBox1", K::Note, {8, 80, 0, 0}, kAnchorTopLeft, kInputNote, kNoteFont, C::Maroon},
        {"L_LayoutHint", "GroupBox1", K::Note, {8, 96, 0, 0}, kAnchorTopLeft, kLayoutHint, kNoteFont, C::Maroon},
        {"L_LayoutNote", "GroupBox1", K::Note, {8, 96, 0, 0}, kAnchorTopLeft, {}, kNoteFont, C::Red},
        // The lists, the characteristics, the prices and the results under the characteristics:
        // six lines of 14 pixels (the sixth the asking price corrected for equipment) inside
        // 6-pixel margins and the panel's frame. The note's top follows the lists above it.
        {"gMarka", "tsOldCars", K::Grid, {0, 118, 170, 368}, kDown},
        {"gModel", "tsOldCars", K::Grid, {175, 118, 300, 268}, kAnchorAll},
        {"gChar", "tsOldCars", K::Grid, {479, 3, 293, 213}, kAcross, {}, {"MS Sans Serif", 9, false}, C::Navy},
        {"gCost", "tsOldCars", K::Grid, {479, 324, 293, 62}, kAnchorAll},
        {"Panel1", "tsOldCars", K::SunkenPanel, {479, 221, 293, 97}, kAcross},
        {"lAVGProbeg", "Panel1", K::ResultLabel, {6, 6, 281, 14}, kAcross},
        {"lKZValue", "Panel1", K::ResultLabel, {6, 20, 281, 14}, kAcross},
        {"lKZAnalog", "Panel1", K::ResultLabel, {6, 34, 281, 14}, kAcross},
        {"lPriceNew", "Panel1", K::ResultLabel, {6, 48, 281, 14}, kAcross},
        {"lBusGruz", "Panel1", K::ResultLabel, {6, 62, 281, 14}, kAcross},
        {"lPriceComp", "Panel1", K::ResultLabel, {6, 76, 281, 14}, kAcross},
        {"Label1", "tsOldCars", K::Caption, {175, 388, 0, 0}, kBottomLeft, trKey("MainWindow", "Примечание")},
        {"memo_Comment", "tsOldCars", K::Memo, {175, 403, 597, 84}, kAnchorAll, {}, {}, C::Default, C::HintBack},

        // New vehicles: the filter box.
        {"GroupBox2", "tsNewCars", K::GroupBox, {0, 0, 771, 53}, kAcross, kFilter},
        {"L_FilterModel2", "GroupBox2", K::Caption, {166, 23, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Модель")},
        {"L_FilterMarka2", "GroupBox2", K::Caption, {8, 23, 0, 0}, kAnchorTopLeft, trKey("MainWindow", "Марка ")},
        {"e_FilterMarka2", "GroupBox2", K::LineEdit, {48, 19, 110, 21}},
        {"e_FilterModel2", "GroupBox2", K::LineEdit, {210, 19, 120, 21}},
        {"b_Clear2", "GroupBox2", K::Button, {336, 17, 120, 25}, kAnchorTopLeft, kClear},
        {"L_InputNote2", "GroupBox2", K::Note, {464, 14, 0, 0}, kAnchorTopLeft, kInputNote, kNoteFont, C::Maroon},
        {"L_LayoutHint2", "GroupBox2", K::Note, {464, 30, 0, 0}, kAnchorTopLeft, kLayoutHint, kNoteFont, C::Maroon},
        {"L_LayoutNote2", "GroupBox2", K::Note, {464, 30, 0, 0}, kAnchorTopLeft, {}, kNoteFont, C::Red},
        // The makes, the models with their prices, and the chosen model's panel.
        {"gNCMarka", "tsNewCars", K::Grid, {0, 57, 170, 424}, kDown},
        {"gNCModel", "tsNewCars", K::Grid, {175, 57, 597, 279}, kAnchorAll, {}, {}, C::Navy},
        {"Panel2", "tsNewCars", K::RaisedPanel, {175, 342, 597, 138}, kAlongBottom},
        {"lModel", "Panel2", K::PanelLabel, {8, 6, 581, 52}, kAcross, {}, {"MS Sans Serif", 10, true}, C::Navy},
        {"lPrice", "Panel2", K::PanelLabel, {8, 60, 581, 28}, kAcross, {}, {"Arial", 14, true}, C::Maroon},
        {"e_SupplierInfo", "Panel2", K::PanelLabel, {8, 92, 581, 37}, kAcross, {}, {"MS Sans Serif", 10, true}, C::Navy},

        // The abbreviations panel: its caption and the list under it.
        {"Panel_HelpCaption", "panel_Help", K::Heading, {6, 8, 288, 20}, kAcross, {}, {}, C::InactiveText},
        {"grid_Help", "panel_Help", K::Grid, {6, 26, 288, 400}, kAnchorAll, {}, {}, C::Navy},
    };
    // clang-format on
}

}  // namespace

const std::vector<DesignEntry>& MainWindowDesign() {
    static const std::vector<DesignEntry> design = makeDesign();
    return design;
}

const DesignEntry& designOf(std::string_view name) {
    for (const DesignEntry& e : MainWindowDesign()) {
        if (name == e.name) return e;
    }
    std::abort();  // a name of the code, not of the data: a fault of the program
}

}  // namespace cenoskop
