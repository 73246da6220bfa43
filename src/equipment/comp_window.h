// The correction window TfComp without widgets: its size when shown, the looks of its cells
// and the hint of the selected cell. The Qt window measures texts in the grid's font and the
// screen, and paints what these return.
//
//   TfCompFormShow   column widths from the widest text of each column, the window's size
//                    from the columns and rows within the screen, centred on it;
//   gCompDrawCell    heading rows (cell 0 holds "Дополнительное оборудование,
//                    устанавливаемое") blue-grey with yellow text, others in system colours;
//   gCompSelectCell  a cell chosen by mouse or keys (in another row or the same one): the
//                    selected row and the hint, the cell's text shown only when it is cut;
//   gCompColumnResized  a column border dragged: the column's width.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/grid.h"

namespace cenoskop {

inline constexpr int kCompColumns = 4;
inline constexpr int kCompRowHeight = 15;

// Height of the bar above the rows whose column borders the user drags to widen a column.
inline constexpr int kCompSizingBarHeight = 8;

// The window's place and size are those of the whole window, its frame included.
// The window's caption, "Корректировка стоимости по комплектности".
const std::string& CompWindowCaption();

struct CompWindowLayout {
    std::array<int, kCompColumns + 1> colWidths{};  // the tick's column last
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CompWindowLayout&, const CompWindowLayout&) = default;
};

// The table's size against the design, from the desktop's font (the design's is 8 points) and
// the screen's height (the design's 768 pixels): the larger of the two ratios, never below 1 nor
// above 3. The font, the rows and the window grow by it.
double compScale(double desktopFontPoints, int screenHeight);
inline constexpr double kCompDesignFontPoints = 7;  // "MS Sans Serif", characters 9 pixels high
int compRowHeight(double scale);

// What the window measures before it is sized, in pixels.
struct CompWindowMeasures {
    // The widest text of each column over every row, the heading's included (the tick's
    // column with its box).
    std::vector<int> columnWidths;
    int rows = 0;  // the table's rows below the heading
    int rowHeight = kCompRowHeight;
    int headingHeight = 0;
    int linesHeight = 0;  // the sum's lines under the table, their margins included
    int linesWidth = 0;   // their widest line with its margins
    // The window's frame (caption bar and borders) and the table's frame, top and bottom
    // together; the design's 38 pixels were those of the system it was drawn on.
    int chromeHeight = 38;
    int titleWidth = 0;  // the caption in the title bar's font
    int screenWidth = 0;
    int screenHeight = 0;
};
// Room beside the caption for the title bar's icon and buttons.
inline constexpr int kCompTitleButtonsRoom = 140;

// The window sized to its contents: the columns by the widest text as below, the width at least
// what the caption, the sum's lines and 300 pixels need and at most the screen less 100, the
// height that of the frames, the heading, the rows and the lines (no empty space under a short
// table), at most the screen less 80 (then with room for the scroll bar); centred on the screen.
CompWindowLayout compWindowFit(const CompWindowMeasures& m);

// The layout for the measured text widths of the cells (one array per row, in pixels) on a
// screen of the given size.
CompWindowLayout compWindowLayout(const std::vector<std::array<int, kCompColumns>>& textWidths,
                                  int screenWidth, int screenHeight);

// Measures every cell of gComp with `textWidth`, sets its column widths and returns the layout.
CompWindowLayout TfCompFormShow(Grid& gComp,
                                const std::function<int(const std::string&)>& textWidth,
                                int screenWidth, int screenHeight);

inline constexpr uint32_t kCompHeadingBackground = 0x7F9DB9;  // RGB (127, 157, 185)
inline constexpr uint32_t kCompHeadingText = 0xFFFF00;        // yellow

// How one cell is painted: filled with the background, the text 2 pixels right of and below the
// cell's top-left corner, regular style. Without a colour the desktop's colour is used: the
// tooltip background, the window text. The selected row has no colours of its own.
struct CompCellLook {
    bool heading = false;
    ShownColour background = SchemeColour::HintBackground;
    ShownColour text = SchemeColour::WindowText;
    int textLeft = 2;
    int textTop = 2;
    bool bold = false;
    // The selected row is framed (in the desktop's highlight colour), so that the keys' place
    // shows without colouring the row.
    bool framed = false;
    friend bool operator==(const CompCellLook&, const CompCellLook&) = default;
};

// True when cell 0 of the row contains "Дополнительное оборудование, устанавливаемое".
bool isCompHeadingRow(const Grid& gComp, int row);

CompCellLook gCompDrawCell(const Grid& gComp, int column, int row);

// The hint is shown only for a text wider than its column.
inline bool compHintShown(int textWidth, int columnWidth) {
    return textWidth > columnWidth;
}

// A cell is selected (`textWidth`: its text measured in the grid's font): the grid's selected
// row becomes the cell's row and the hint its text. Always allows the selection.
bool gCompSelectCell(Grid& gComp, int column, int row, int textWidth);

// The user dragged the right border of a column to `width` pixels.
void gCompColumnResized(Grid& gComp, int column, int width);

}  // namespace cenoskop
