/*
 * Computes the correction window's column widths, size and centred place from measured text widths
 * and the screen size, and decides how each cell is painted and when its hint shows.
 * compWindowLayout and compWindowFit share one column rule but reach height and minimum width
 * differently. TfCompFormShow measures the grid, runs compWindowLayout and writes its widths back
 * into the grid. The cell functions read only the grid's texts, widths and selected row.
 */
#include "comp_window.h"

#include <algorithm>

#include "data/cp1251.h"
#include "data/screen_area.h"
#include "data/ui_text.h"

namespace cenoskop {

const std::string& CompWindowCaption() {
    return uiText("Equipment", "Корректировка стоимости по комплектности");
}

CompWindowLayout compWindowLayout(const std::vector<std::array<int, kCompColumns>>& textWidths,
                                  int screenWidth, int screenHeight) {
    CompWindowLayout layout;
    int total = 0;
    for (int c = 0; c < kCompColumns; ++c) {
        int widest = 0;
        for (const auto& row : textWidths) widest = std::max(widest, row[c]);
        // A single column takes at most the screen width less 300 pixels.
        widest = std::min(widest, screenWidth - 300);
        // Each column gets 5 pixels over its text, and the window adds 8 per column. Text widths
        // 100, 50, 40 and 30 give a total of 252 and a window width of 259, which is then raised
        // to 300.
        layout.colWidths[c] = widest + 5;
        total += widest + 8;
    }
    int width = total + 7;
    // Each row takes its height plus one. Example: 20 rows give 20 × 16 + 38 = 358.
    int height = static_cast<int>(textWidths.size()) * (kCompRowHeight + 1) + 38;
    if (width < 300) {
        width = 300;
    } else if (width > screenWidth - 100) {
        width = screenWidth - 100;
    }
    if (height < 300) {
        height = 300;
    } else if (height > screenHeight - 80) {
        height = screenHeight - 80;
        // This is added after the width cap, so a window with a scroll bar can be up to 22 pixels
        // wider than the screen less 100.
        width += 22;  // room for the vertical scroll bar
    }
    layout.width = width;
    layout.height = height;
    const ScreenPlace place = centredOn({0, 0, screenWidth, screenHeight}, width, height);
    layout.left = place.left;
    layout.top = place.top;
    return layout;
}

double compScale(double desktopFontPoints, int screenHeight) {
    const double byFont = desktopFontPoints / 8.0;
    // Example: a 10-point font on a 1080-pixel screen gives 1.25 and about 1.406, and the larger,
    // 1.406, is used.
    const double byScreen = screenHeight / 768.0;
    return std::clamp(std::max(byFont, byScreen), 1.0, 3.0);
}

int compRowHeight(double scale) {
    // The height is rounded half up, so at 1.406 the 15-pixel row becomes 21.
    return static_cast<int>(kCompRowHeight * scale + 0.5);
}

CompWindowLayout compWindowFit(const CompWindowMeasures& m) {
    CompWindowLayout layout;
    int total = 0;
    // The loop is bounded by both sizes, so extra measured columns are ignored and unmeasured ones
    // keep width 0.
    for (size_t c = 0; c < m.columnWidths.size() && c < layout.colWidths.size(); ++c) {
        const int widest = std::min(m.columnWidths[c], m.screenWidth - 300);
        layout.colWidths[c] = widest + 5;
        total += widest + 8;
    }
    int width = std::max({total + 7, 300, m.titleWidth + kCompTitleButtonsRoom, m.linesWidth});
    // Unlike compWindowLayout there is no 300-pixel minimum height; the window is exactly as tall
    // as its contents until the screen caps it.
    int height = m.chromeHeight + m.headingHeight + m.rows * (m.rowHeight + 1) + m.linesHeight;
    width = std::min(width, m.screenWidth - 100);
    if (height > m.screenHeight - 80) {
        height = m.screenHeight - 80;
        width += 22;  // room for the vertical scroll bar
    }
    layout.width = width;
    layout.height = height;
    const ScreenPlace place = centredOn({0, 0, m.screenWidth, m.screenHeight}, width, height);
    layout.left = place.left;
    layout.top = place.top;
    return layout;
}

CompWindowLayout TfCompFormShow(Grid& gComp,
                                const std::function<int(const std::string&)>& textWidth,
                                int screenWidth, int screenHeight) {
    std::vector<std::array<int, kCompColumns>> widths(static_cast<size_t>(gComp.rowCount()));
    for (int r = 0; r < gComp.rowCount(); ++r) {
        // Only the first four columns are measured and set, so the tick column keeps its current
        // width.
        for (int c = 0; c < kCompColumns; ++c) widths[r][c] = textWidth(gComp.cell(c, r));
    }
    const CompWindowLayout layout = compWindowLayout(widths, screenWidth, screenHeight);
    for (int c = 0; c < kCompColumns; ++c) gComp.setColWidth(c, layout.colWidths[c]);
    return layout;
}

bool isCompHeadingRow(const Grid& gComp, int row) {
    static const std::string heading = cp(u8"Дополнительное оборудование, устанавливаемое");
    // The text is matched anywhere in cell 0, so the longer heading that bModifClick reads from
    // the data is found.
    return gComp.cell(0, row).find(heading) != std::string::npos;
}

CompCellLook gCompDrawCell(const Grid& gComp, int /*column*/, int row) {
    CompCellLook look;
    if (isCompHeadingRow(gComp, row)) {
        look.heading = true;
        look.background = kCompHeadingBackground;
        look.text = kCompHeadingText;
    }
    // The frame is independent of the heading colours, so a selected heading row is both coloured
    // and framed.
    look.framed = row == gComp.selectedRow();
    return look;
}

bool gCompSelectCell(Grid& gComp, int column, int row, int textWidth) {
    gComp.setSelectionSilently(row);
    // The hint text is always replaced; showHint decides whether it appears.
    gComp.hint = gComp.cell(column, row);
    gComp.showHint = compHintShown(textWidth, gComp.colWidth(column));
    return true;
}

void gCompColumnResized(Grid& gComp, int column, int width) {
    if (column >= 0 && column < gComp.colCount()) gComp.setColWidth(column, width);
}

}  // namespace cenoskop
