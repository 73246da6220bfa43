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

// The gap between the model column and the right column, and between the right column and a
// price column of its own.
int columnGap() {
    return designRect("gChar").x - designRect("gModel").right();
}

// The width a price column of its own may take beside the design, after its gap.
int besideRoom(int pageWidth) {
    return pageWidth - kTabDesignWidth - columnGap();
}

// The height the prices have under the results at the design size.
int designCostHeight() {
    return designRect("gCost").height;
}

// `r` grown by `width` and `height` and moved by `dx` and `dy`.
Rect grown(const Rect& r, int width, int height, int dx = 0, int dy = 0) {
    return {r.x + dx, r.y + dy, r.width + width, r.height + height};
}

}  // namespace

bool helpPanelFitsBeside(int windowWidth, int tabsWidth) {
    // The panel's margins on both sides of its list, the code column and the description.
    const Rect list = designRect("grid_Help");
    return windowWidth - tabsWidth - kSplitterWidth >=
           2 * list.x + kHelpCodeWidth + kHelpLeastDescriptionWidth;
}

int gCostGridWidthFor(int columnWidth, bool developerView) {
    return (developerView ? 5 : 4) * columnWidth + 5;
}

int gridHeightFor(int rows, int rowHeight, int headingHeight, int frame) {
    return rows <= 0 ? 0 : headingHeight + rows * rowHeight + 2 * frame;
}

bool pricesBeside(int pageWidth, int pageHeight, CostGridNeed need, bool developerView) {
    const int extra = pageHeight - kTabDesignHeight;
    const int width = developerView ? need.developerWidth : need.width;
    return need.height > 0 && width > 0 && extra < need.height - designCostHeight() &&
           besideRoom(pageWidth) + kTabMostSqueeze >= width;
}

bool everyPriceInView(int pageWidth, int pageHeight, CostGridNeed need) {
    return pageHeight - kTabDesignHeight >= need.height - designCostHeight() ||
           pricesBeside(pageWidth, pageHeight, need);
}

UsedTabLayout usedTabLayout(int pageWidth, int pageHeight, CostGridNeed need, bool developerView) {
    UsedTabLayout l;
    const Rect box = designRect("GroupBox1");
    const Rect clear = designRect("b_Clear1");
    const Rect volume1 = designRect("e_Volume1");
    const Rect volume2 = designRect("e_Volume2");
    const Rect char_ = designRect("gChar");
    const Rect results = designRect("Panel1");
    const Rect cost = designRect("gCost");
    const Rect memo = designRect("memo_Comment");
    const int gap = columnGap();
    const bool beside = pricesBeside(pageWidth, pageHeight, need, developerView);
    // A price column of its own takes its designed width at most, and what its columns need at
    // least; what is left over is spare, what it lacks the design gives up.
    const int besideWidth = beside ? std::max(std::min(besideRoom(pageWidth), cost.width),
                                              developerView ? need.developerWidth : need.width)
                                   : 0;
    const int squeeze = squeezeOf(pageWidth - (beside ? besideWidth + gap : 0));
    // The model column takes half of any spare width and the whole of any lack; the right
    // column the other half of the spare width.
    const int spare = std::max(0, -squeeze);
    const int lack = std::max(0, squeeze);
    const int modelGrowth = spare / 2 - lack;
    const int rightGrowth = spare - spare / 2;

    l.GroupBox1 = grown(box, modelGrowth, 0);
    // The four boxes of the first row give up the lack between them, from the left, each the
    // designed gap after the one before.
    const char* firstRow[] = {"e_FilterMarkaOld", "e_FilterModelOld", "e_FilterKuzov",
                              "e_FilterEngine"};
    Rect* boxes[] = {&l.e_FilterMarkaOld, &l.e_FilterModelOld, &l.e_FilterKuzov, &l.e_FilterEngine};
    const int boxGap = designRect(firstRow[1]).x - designRect(firstRow[0]).right();
    int x = designRect(firstRow[0]).x;
    for (int i = 0; i < 4; ++i) {
        const Rect d = designRect(firstRow[i]);
        *boxes[i] = {x, d.y, d.width - shareOf(lack, 4, i), d.height};
        x = boxes[i]->right() + boxGap;
    }
    // The clear button keeps to the box's right edge; the displacement boxes make room for it.
    l.b_Clear1 = grown(clear, 0, 0, l.GroupBox1.width - box.width);
    const int volumeLack = std::max(0, volume2.right() + kLeastButtonGap - l.b_Clear1.x);
    l.e_Volume1 = grown(volume1, -shareOf(volumeLack, 2, 0), 0);
    const Rect to = designRect("L_FilterVolume2");
    l.L_FilterVolume2Left = l.e_Volume1.right() + (to.x - volume1.right());
    l.e_Volume2 = {l.L_FilterVolume2Left + (volume2.x - to.x), volume2.y,
                   volume2.width - shareOf(volumeLack, 2, 1), volume2.height};

    // Height: the price grid first (under the results), then the lists and the note share what
    // is left.
    const int extra = pageHeight - kTabDesignHeight;
    const int costNeed = beside ? 0 : std::max(0, need.height - cost.height);
    int band = 0;
    int memoGrowth = 0;
    if (extra >= 0) {
        const int forPrices = std::min(extra, costNeed);
        band = forPrices + (extra - forPrices) / 2;
        memoGrowth = extra - band;
    } else {
        memoGrowth = std::max(extra, kLeastMemoHeight - memo.height);
    }
    const Rect makes = designRect("gMarka");
    l.gMarka = {makes.x, makes.y, makes.width, std::max(kLeastListHeight, makes.height + extra)};
    l.gModel = grown(designRect("gModel"), modelGrowth, band);
    if (beside) {
        // The characteristics take the prices' place under the results; the prices the page's
        // whole height beside them, in the margins of the column.
        const int vacated = cost.bottom() - results.bottom();
        l.gChar = grown(char_, rightGrowth, vacated + band, modelGrowth);
        l.Panel1 = grown(results, rightGrowth, 0, modelGrowth, vacated + band);
        const int bottomMargin = kTabDesignHeight - memo.bottom();
        l.gCost = {l.gChar.right() + gap, char_.y, besideWidth,
                   pageHeight - bottomMargin - char_.y};
    } else {
        l.gChar = grown(char_, rightGrowth, 0, modelGrowth);
        l.Panel1 = grown(results, rightGrowth, 0, modelGrowth);
        l.gCost = grown(cost, rightGrowth, band, modelGrowth);
    }
    l.Label1Top = designRect("Label1").y + band;
    l.memo_Comment = grown(memo, modelGrowth + rightGrowth, memoGrowth, 0, band);
    l.resultLabelWidth = l.Panel1.width - (results.width - designRect("lAVGProbeg").width);
    return l;
}

NewTabLayout newTabLayout(int pageWidth, int pageHeight) {
    NewTabLayout l;
    const int squeeze = squeezeOf(pageWidth);
    const int growth = -squeeze;  // the spare width, or the lack as a negative growth
    const int lack = std::max(0, squeeze);
    const Rect make = designRect("e_FilterMarka2");
    const Rect model = designRect("e_FilterModel2");
    const Rect modelCaption = designRect("L_FilterModel2");
    const Rect clear = designRect("b_Clear2");
    l.GroupBox2 = grown(designRect("GroupBox2"), growth, 0);
    // The two filter boxes give up the lack, so that the notes keep their room on the right;
    // each caption, box, button and note its designed gap after the one before.
    l.e_FilterMarka2 = grown(make, -shareOf(lack, 2, 0), 0);
    l.L_FilterModel2Left = l.e_FilterMarka2.right() + (modelCaption.x - make.right());
    l.e_FilterModel2 = {l.L_FilterModel2Left + (model.x - modelCaption.x), model.y,
                        model.width - shareOf(lack, 2, 1), model.height};
    l.b_Clear2 = {l.e_FilterModel2.right() + (clear.x - model.right()), clear.y, clear.width,
                  clear.height};
    l.notesLeft = l.b_Clear2.right() + (designRect("L_InputNote2").x - clear.right());

    const Rect makes = designRect("gNCMarka");
    const Rect models = designRect("gNCModel");
    const int extra = pageHeight - designRect("tsNewCars").height;
    l.gNCMarka = {makes.x, makes.y, makes.width, std::max(kLeastListHeight, makes.height + extra)};
    const int listGrowth = std::max(extra, kLeastListHeight - models.height);
    l.gNCModel = grown(models, growth, listGrowth);
    const Rect panel = designRect("Panel2");
    l.Panel2 = grown(panel, growth, 0, 0, listGrowth);
    l.panelLabelWidth = l.Panel2.width - (panel.width - designRect("lModel").width);
    return l;
}

}  // namespace cenoskop
