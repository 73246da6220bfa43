// The main window's design, without widgets: every control of its two tabs and of the
// abbreviations panel with its name, the page or box it stands on, its rectangle in the
// 798 x 575 window, how it follows a larger page (anchors), its caption, font and colours. The
// window builds its controls by going through the table, and the tabs' layout rule
// (tab_layout.h) computes every place from these rectangles.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/core/text_key.h"
#include "data/screen_area.h"  // Rect

namespace cenoskop {

// What a control is; the window makes the widget of that kind.
enum class DesignKind {
    Page,         // a page of the tabs, or the abbreviations panel: made by the window, its
                  // rectangle the size its controls are designed for
    GroupBox,     // a framed box with its caption
    Caption,      // a label sized to its text
    Note,         // a label sized to its text, in its own face and colour
    LineEdit,     // a filter box
    ComboBox,     // a list of vehicle types
    VolumeBox,    // a displacement box
    Button,       // a push button with its caption
    Grid,         // a list or table of the window
    SunkenPanel,  // a sunken frame holding labels
    RaisedPanel,  // a raised frame holding labels
    ResultLabel,  // a line of the results panel (tab stops)
    PanelLabel,   // a label of its own size, its text top-left
    Heading,      // a label of its own size
    Memo,         // the read-only note of a model
};

// The sides of its page a control keeps its distance to as the page grows; a control held by
// both sides of a direction grows in it. The layout rule shares the extra width and height out
// (tab_layout.h); the anchors say which controls take part.
enum Anchor : uint8_t {
    kAnchorLeft = 1,
    kAnchorTop = 2,
    kAnchorRight = 4,
    kAnchorBottom = 8,
};
inline constexpr uint8_t kAnchorTopLeft = kAnchorLeft | kAnchorTop;
inline constexpr uint8_t kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom;

// A face: family, size in points and weight; no family is the window's own face (MS Sans Serif
// 8 pt bold).
struct DesignFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

// The colours of the design; the window maps each to its own colour.
enum class DesignColour {
    Default,      // as the page shows it
    Navy,         // 0x000080
    Maroon,       // 0x800000
    Red,          // 0xFF0000
    HintBack,     // the background of the system's hints
    InactiveText  // the text colour of an inactive window
};

struct DesignEntry {
    const char* name;
    const char* parent;  // tsOldCars, tsNewCars, panel_Help, or a box or panel of the table
    DesignKind kind;
    // The place in its parent at the window's design size; a caption or note of no width is
    // sized to its text.
    Rect rect;
    uint8_t anchors = kAnchorTopLeft;
    TextKey caption{};
    DesignFont font{};
    DesignColour text = DesignColour::Default;
    DesignColour back = DesignColour::Default;
};

// The page size the design fills: the page of the 782-pixel tab area, its controls ending at
// 772 x 487 (used vehicles) with a 4-pixel margin below. A taller page gives its lists the
// extra height down to that margin, so no empty band stays under them.
inline constexpr int kTabDesignWidth = 778;
inline constexpr int kTabDesignHeight = 491;
// A page is this much narrower than its tab area (the pane's frame).
inline constexpr int kTabPaneWidth = 4;
// The least width of the tab area beside the abbreviations panel.
inline constexpr int kTabsLeastWidth = 200;

// Every control of the main window's tabs and abbreviations panel, in the order the window
// makes them (which is their order on the screen, one over the other).
const std::vector<DesignEntry>& MainWindowDesign();
// The entry of a control; the program stops on a name the table does not hold.
const DesignEntry& designOf(std::string_view name);
// Its rectangle at the design size.
inline const Rect& designRect(std::string_view name) {
    return designOf(name).rect;
}

}  // namespace cenoskop
