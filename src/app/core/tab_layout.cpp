#include "tab_layout.h"

#include <algorithm>

namespace cenoskop {

namespace {

// The width the page lacks (positive) or has to spare (negative, returned as a negative
// squeeze) against the design, within what the contents can give.
int squeezeOf(int pageWidth) {
    return std::min(kTabDesignWidth - pageWidth, kTabMostSqueeze);
}

// `total` pixels shared out over boxes: each box gives up its part, the first ones the larger
// parts of the remainder.
int shareOf(int total, int parts, int index) {
    return total / parts + (index < total % parts ? 1 : 0);
}

// The width a price column of its own may take beside the design, after its 4-pixel gap.
int besideRoom(int pageWidth) {
    return pageWidth - kTabDesignWidth - 4;
}

}  // namespace

bool helpPanelFitsBeside(int windowWidth, int tabsWidth) {
    return windowWidth - tabsWidth - kSplitterWidth >= 12 + 60 + kHelpLeastDescriptionWidth;
}

int gridHeightFor(int rows, int rowHeight, int headingHeight, int frame) {
    return rows <= 0 ? 0 : headingHeight + rows * rowHeight + 2 * frame;
}

bool pricesBeside(int pageWidth, int pageHeight, CostGridNeed need, bool developerView) {
    const int extra = pageHeight - kTabDesignHeight;
    const int width = developerView ? need.developerWidth : need.width;
    return need.height > 0 && width > 0 && extra < need.height - 62 &&
           besideRoom(pageWidth) + kTabMostSqueeze >= width;
}

bool everyPriceInView(int pageWidth, int pageHeight, CostGridNeed need) {
    return pageHeight - kTabDesignHeight >= need.height - 62 ||
           pricesBeside(pageWidth, pageHeight, need);
}

UsedTabLayout usedTabLayout(int pageWidth, int pageHeight, CostGridNeed need, bool developerView) {
    UsedTabLayout l;
    const bool beside = pricesBeside(pageWidth, pageHeight, need, developerView);
    // A price column of its own takes its designed width at most, and what its columns need at
    // least; what is left over is spare, what it lacks the design gives up.
    const int besideWidth = beside ? std::max(std::min(besideRoom(pageWidth), 293),
                                              developerView ? need.developerWidth : need.width)
                                   : 0;
    const int squeeze = squeezeOf(pageWidth - (beside ? besideWidth + 4 : 0));
    // The model column takes half of any spare width and the whole of any lack; the right
    // column the other half of the spare width.
    const int spare = std::max(0, -squeeze);
    const int lack = std::max(0, squeeze);
    const int modelGrowth = spare / 2 - lack;
    const int rightGrowth = spare - spare / 2;

    l.GroupBox1 = {0, -2, 475 + modelGrowth, 116};
    // The four boxes of the first row give up the lack between them, from the left.
    const int firstRow[] = {115, 115, 120, 95};
    Rect* boxes[] = {&l.e_FilterMarkaOld, &l.e_FilterModelOld, &l.e_FilterKuzov, &l.e_FilterEngine};
    int x = 8;
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = {x, 29, firstRow[i] - shareOf(lack, 4, i), 21};
        x = boxes[i]->right() + 5;
    }
    // The clear button keeps to the box's right edge; the displacement boxes make room for it.
    l.b_Clear1 = {l.GroupBox1.width - 7 - 128, 51, 128, 25};
    const int volumeLack = std::max(0, 301 + 4 - l.b_Clear1.x);
    l.e_Volume1 = {134, 53, 72 - shareOf(volumeLack, 2, 0), 21};
    l.L_FilterVolume2Left = l.e_Volume1.right() + 7;
    l.e_Volume2 = {l.L_FilterVolume2Left + 16, 53, 72 - shareOf(volumeLack, 2, 1), 21};

    // Height: the price grid first (under the results), then the lists and the note share what
    // is left.
    const int extra = pageHeight - kTabDesignHeight;
    const int costNeed = beside ? 0 : std::max(0, need.height - 62);
    int band = 0;
    int memoGrowth = 0;
    if (extra >= 0) {
        const int forPrices = std::min(extra, costNeed);
        band = forPrices + (extra - forPrices) / 2;
        memoGrowth = extra - band;
    } else {
        memoGrowth = std::max(extra, 40 - 84);
    }
    const int rightX = 479 + modelGrowth;
    const int rightWidth = 293 + rightGrowth;
    l.gMarka = {0, 118, 170, std::max(100, 368 + extra)};
    l.gModel = {175, 118, 300 + modelGrowth, 268 + band};
    if (beside) {
        // The characteristics take the prices' place under the results; the prices the page's
        // whole height beside them.
        const int vacated = 62 + 6;
        l.gChar = {rightX, 3, rightWidth, 227 - kResultsGrowth + vacated + band};
        l.Panel1 = {rightX, 235 - kResultsGrowth + vacated + band, rightWidth, kResultsHeight};
        l.gCost = {rightX + rightWidth + 4, 3, besideWidth, pageHeight - 4 - 3};
    } else {
        l.gChar = {rightX, 3, rightWidth, 227 - kResultsGrowth};
        l.Panel1 = {rightX, 235 - kResultsGrowth, rightWidth, kResultsHeight};
        l.gCost = {rightX, 324, rightWidth, 62 + band};
    }
    l.Label1Top = 388 + band;
    l.memo_Comment = {175, 403 + band, 597 + modelGrowth + rightGrowth, 84 + memoGrowth};
    l.resultLabelWidth = rightWidth - 12;
    return l;
}

NewTabLayout newTabLayout(int pageWidth, int pageHeight) {
    NewTabLayout l;
    const int squeeze = squeezeOf(pageWidth);
    const int growth = -squeeze;  // the spare width, or the lack as a negative growth
    const int lack = std::max(0, squeeze);
    l.GroupBox2 = {0, 0, 771 + growth, 53};
    // The two filter boxes give up the lack, so that the notes keep their room on the right.
    l.e_FilterMarka2 = {48, 19, 110 - shareOf(lack, 2, 0), 21};
    l.L_FilterModel2Left = l.e_FilterMarka2.right() + 8;
    l.e_FilterModel2 = {l.L_FilterModel2Left + 44, 19, 120 - shareOf(lack, 2, 1), 21};
    l.b_Clear2 = {l.e_FilterModel2.right() + 6, 17, 120, 25};
    l.notesLeft = l.b_Clear2.right() + 8;

    const int extra = pageHeight - (481 + 4);
    l.gNCMarka = {0, 57, 170, std::max(100, 424 + extra)};
    const int listGrowth = std::max(extra, 100 - 279);
    l.gNCModel = {175, 57, 597 + growth, 279 + listGrowth};
    l.Panel2 = {175, 342 + listGrowth, 597 + growth, 138};
    l.panelLabelWidth = l.Panel2.width - 16;
    return l;
}

}  // namespace cenoskop
