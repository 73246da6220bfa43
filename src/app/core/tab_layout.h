// The two tabs of the main window laid out for the size their page has, without widgets. At
// the design size (and up to the page height the design leaves below its lists) every control
// keeps its designed place. A larger page gives its extra height first to the price grid,
// until every priced year of the models is in view, and shares the rest between the
// lists and the note; extra width goes half to the model list and half to the column on the
// right (characteristics, results, prices), and the note and the new-vehicle lists take all
// of it. A page too low for every priced year under the results but wide enough beside the
// design (a 1024 x 768 screen) stands the price grid in a column of its own at the right, the
// page's whole height; the characteristics take its place under the results. A page narrower than
// the design (a tab area the user narrows with the splitter) takes the missing width from the
// filter boxes, the model list and the new-vehicle list, never from the columns whose texts are
// measured to fit (makes, characteristics, prices).
#pragma once

#include "app/core/main_window_design.h"  // the design's places, kTabDesignWidth
#include "data/screen_area.h"             // Rect

namespace cenoskop {

// The most width a narrow page takes from the design before its contents are cut.
inline constexpr int kTabMostSqueeze = 60;
// The least height of the lists and of the note on a page lower than the design.
inline constexpr int kLeastListHeight = 100;
inline constexpr int kLeastMemoHeight = 40;
// The least gap between the second displacement box and the clear button of a narrow page.
inline constexpr int kLeastButtonGap = 4;

struct UsedTabLayout {
    Rect GroupBox1;
    // The filter boxes of the first row (make, model, body, engine) and of the second
    // (displacement from, to) and the clear button; each caption keeps to its box's left.
    Rect e_FilterMarkaOld, e_FilterModelOld, e_FilterKuzov, e_FilterEngine;
    Rect e_Volume1, e_Volume2, b_Clear1;
    int L_FilterVolume2Left = 0;
    Rect gMarka, gModel, gChar, Panel1, gCost, memo_Comment;
    int Label1Top = 0;
    int resultLabelWidth = 0;  // the labels inside Panel1
    friend bool operator==(const UsedTabLayout&, const UsedTabLayout&) = default;
};

struct NewTabLayout {
    Rect GroupBox2, e_FilterMarka2, e_FilterModel2, b_Clear2;
    int L_FilterModel2Left = 0;
    int notesLeft = 0;
    Rect gNCMarka, gNCModel, Panel2;
    int panelLabelWidth = 0;  // lModel, lPrice, e_SupplierInfo inside Panel2
    friend bool operator==(const NewTabLayout&, const NewTabLayout&) = default;
};

// The abbreviations panel beside the tabs shows the 60-pixel code column and at least this
// much of each description (the rest in its hint) inside its 6-pixel margins.
inline constexpr int kHelpLeastDescriptionWidth = 128;
// The code column's width beside the tabs.
inline constexpr int kHelpCodeWidth = 60;
inline constexpr int kSplitterWidth = 4;
// Whether a window `windowWidth` wide has room beside a tab area `tabsWidth` wide for the
// abbreviations panel.
bool helpPanelFitsBeside(int windowWidth, int tabsWidth);

// What the price grid needs to show every priced year of the models: its outer height
// with its heading (0: nothing to show), and the least outer width that shows its columns whole
// (0: it never stands in a column of its own): four of them, five in the developer view.
struct CostGridNeed {
    int height = 0;
    int width = 0;
    int developerWidth = 0;
};
// Whether the page stands the price grid in a column of its own: every priced year does not fit
// under the results, and the page has room for the column beside the design, or makes it by
// narrowing the filters and the models as a narrow page does.
bool pricesBeside(int pageWidth, int pageHeight, CostGridNeed need, bool developerView = false);
// Whether every priced year is in view: under the results, or in a column of its own.
bool everyPriceInView(int pageWidth, int pageHeight, CostGridNeed need);
UsedTabLayout usedTabLayout(int pageWidth, int pageHeight, CostGridNeed need,
                            bool developerView = false);
NewTabLayout newTabLayout(int pageWidth, int pageHeight);

// The least height of a price row: a line of text in the grid's font (its leading included)
// and the grid line below it.
inline int leastCostRowHeight(int lineHeight) {
    return lineHeight + 1;
}
// The least width beside the scroll bar for the price grid's columns (four, five in the
// developer view) each `columnWidth` wide: the inverse of gCostColumnWidth.
int gCostGridWidthFor(int columnWidth, bool developerView);

// The outer height of a grid showing a heading of `headingHeight` and `rows` rows of
// `rowHeight` inside a frame `frame` pixels wide on each side.
int gridHeightFor(int rows, int rowHeight, int headingHeight, int frame);

}  // namespace cenoskop
