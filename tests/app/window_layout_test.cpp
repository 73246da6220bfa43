// The widget-free layout and keyboard rules of the windows: the tabs laid out for their page's
// size, the place of a document view kept as page and fraction, the toolbar's keys and hints and
// the focus orders.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/key_table.h"
#include "app/core/norm_hour.h"
#include "app/core/tab_layout.h"
#include "app/core/window_access.h"
#include "data/cp1251.h"
#include "valuation/price_table.h"

namespace cenoskop {
namespace {

// No two of the rectangles overlap.
void expectApart(const std::vector<std::pair<const char*, Rect>>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& a = boxes[i].second;
            const Rect& b = boxes[j].second;
            const bool apart =
                a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
        }
    }
}

std::vector<std::pair<const char*, Rect>> usedBoxes(const UsedTabLayout& l) {
    return {{"GroupBox1", l.GroupBox1},
            {"gMarka", l.gMarka},
            {"gModel", l.gModel},
            {"gChar", l.gChar},
            {"Panel1", l.Panel1},
            {"gCost", l.gCost},
            {"memo_Comment", l.memo_Comment}};
}

std::vector<std::pair<const char*, Rect>> filterBoxes(const UsedTabLayout& l) {
    return {{"e_FilterMarkaOld", l.e_FilterMarkaOld},
            {"e_FilterModelOld", l.e_FilterModelOld},
            {"e_FilterKuzov", l.e_FilterKuzov},
            {"e_FilterEngine", l.e_FilterEngine},
            {"e_Volume1", l.e_Volume1},
            {"e_Volume2", l.e_Volume2},
            {"b_Clear1", l.b_Clear1}};
}

TEST(TabLayout, TheDesignSizeKeepsEveryDesignedPlace) {
    // A page up to the design's own size shows the design.
    const UsedTabLayout u = usedTabLayout(kTabDesignWidth, kTabDesignHeight, {400, 0});
    EXPECT_EQ(u.GroupBox1, (Rect{0, -2, 475, 116}));
    EXPECT_EQ(u.e_FilterMarkaOld, (Rect{8, 29, 115, 21}));
    EXPECT_EQ(u.e_FilterModelOld, (Rect{128, 29, 115, 21}));
    EXPECT_EQ(u.e_FilterKuzov, (Rect{248, 29, 120, 21}));
    EXPECT_EQ(u.e_FilterEngine, (Rect{373, 29, 95, 21}));
    EXPECT_EQ(u.e_Volume1, (Rect{134, 53, 72, 21}));
    EXPECT_EQ(u.L_FilterVolume2Left, 213);
    EXPECT_EQ(u.e_Volume2, (Rect{229, 53, 72, 21}));
    EXPECT_EQ(u.b_Clear1, (Rect{340, 51, 128, 25}));
    EXPECT_EQ(u.gMarka, (Rect{0, 118, 170, 368}));
    EXPECT_EQ(u.gModel, (Rect{175, 118, 300, 268}));
    // The results hold six lines (the sixth the price corrected for equipment); the
    // characteristics above them give up its 14 pixels.
    EXPECT_EQ(u.gChar, (Rect{479, 3, 293, 213}));
    EXPECT_EQ(u.Panel1, (Rect{479, 221, 293, 97}));
    EXPECT_EQ(u.gCost, (Rect{479, 324, 293, 62}));
    EXPECT_EQ(u.Label1Top, 388);
    EXPECT_EQ(u.memo_Comment, (Rect{175, 403, 597, 84}));
    EXPECT_EQ(u.resultLabelWidth, 281);

    const NewTabLayout n = newTabLayout(kTabDesignWidth, 485);
    EXPECT_EQ(n.GroupBox2, (Rect{0, 0, 771, 53}));
    EXPECT_EQ(n.e_FilterMarka2, (Rect{48, 19, 110, 21}));
    EXPECT_EQ(n.L_FilterModel2Left, 166);
    EXPECT_EQ(n.e_FilterModel2, (Rect{210, 19, 120, 21}));
    EXPECT_EQ(n.b_Clear2, (Rect{336, 17, 120, 25}));
    EXPECT_EQ(n.notesLeft, 464);
    EXPECT_EQ(n.gNCMarka, (Rect{0, 57, 170, 424}));
    EXPECT_EQ(n.gNCModel, (Rect{175, 57, 597, 279}));
    EXPECT_EQ(n.Panel2, (Rect{175, 342, 597, 138}));
    EXPECT_EQ(n.panelLabelWidth, 581);
}

TEST(TabLayout, ExtraHeightGoesToThePricesFirstThenToTheListsAndTheNote) {
    struct Case {
        const char* name;
        int extra;
        int costNeed;
        int costHeight;  // gCost
        int memoHeight;
    };
    const Case cases[] = {
        {"all of a small extra to the prices", 50, 62 + 120, 112, 84},
        {"the prices' need met, the rest shared", 200, 62 + 120, 62 + 120 + 40, 84 + 40},
        {"no prices to show: shared evenly", 100, 0, 62 + 50, 84 + 50},
        {"an odd rest: the note takes the odd pixel", 21, 0, 62 + 10, 84 + 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UsedTabLayout l =
            usedTabLayout(kTabDesignWidth, kTabDesignHeight + c.extra, {c.costNeed, 0});
        EXPECT_EQ(l.gCost.height, c.costHeight);
        EXPECT_EQ(l.memo_Comment.height, c.memoHeight);
        // The model list ends with the prices, the note begins under them, the make list and
        // the note end at the page's bottom margin.
        EXPECT_EQ(l.gModel.bottom(), l.gCost.bottom());
        EXPECT_EQ(l.Label1Top, l.gCost.bottom() + 2);
        EXPECT_EQ(l.memo_Comment.y, l.gCost.bottom() + 17);
        EXPECT_EQ(l.memo_Comment.bottom(), 487 + c.extra);
        EXPECT_EQ(l.gMarka.bottom(), 486 + c.extra);
        expectApart(usedBoxes(l));
    }
    const NewTabLayout n = newTabLayout(kTabDesignWidth, 485 + 150);
    EXPECT_EQ(n.gNCModel.height, 279 + 150);
    EXPECT_EQ(n.gNCMarka.height, 424 + 150);
    EXPECT_EQ(n.Panel2.y, n.gNCModel.bottom() + 6);
}

TEST(TabLayout, ExtraWidthGrowsTheModelsThePricesAndTheNote) {
    const UsedTabLayout l = usedTabLayout(kTabDesignWidth + 101, kTabDesignHeight, {});
    EXPECT_EQ(l.gModel.width, 300 + 50);
    EXPECT_EQ(l.GroupBox1.width, 475 + 50);
    EXPECT_EQ(l.gChar, (Rect{479 + 50, 3, 293 + 51, 213}));
    EXPECT_EQ(l.gCost.width, 293 + 51);
    EXPECT_EQ(l.memo_Comment.right(), 772 + 101);
    EXPECT_EQ(l.gMarka.width, 170);
    EXPECT_EQ(l.b_Clear1.right(), l.GroupBox1.width - 7);
    expectApart(usedBoxes(l));
    const NewTabLayout n = newTabLayout(kTabDesignWidth + 101, kTabDesignHeight);
    EXPECT_EQ(n.gNCModel.right(), 772 + 101);
    EXPECT_EQ(n.Panel2.width, n.gNCModel.width);
}

TEST(TabLayout, ANarrowPageSqueezesTheFiltersAndTheModelsButNotTheMeasuredColumns) {
    // The design's tab area on an 800 x 600 screen, 732 wide, and its page a few pixels less.
    for (const int width : {728, 720, kTabDesignWidth - kTabMostSqueeze}) {
        SCOPED_TRACE(width);
        const UsedTabLayout l = usedTabLayout(width, kTabDesignHeight, {});
        EXPECT_LE(l.gChar.right(), width - 4);
        EXPECT_LE(l.memo_Comment.right(), width - 4);
        EXPECT_EQ(l.gChar.width, 293);
        EXPECT_EQ(l.gCost.width, 293);
        EXPECT_EQ(l.gMarka.width, 170);
        EXPECT_EQ(l.resultLabelWidth, 281);
        EXPECT_LE(l.b_Clear1.right(), l.GroupBox1.width - 7);
        expectApart(usedBoxes(l));
        expectApart(filterBoxes(l));
        EXPECT_LT(l.e_Volume1.right(), l.L_FilterVolume2Left);
        EXPECT_LT(l.L_FilterVolume2Left, l.e_Volume2.x);

        const NewTabLayout n = newTabLayout(width, kTabDesignHeight);
        EXPECT_LE(n.gNCModel.right(), width - 4);
        EXPECT_LE(n.GroupBox2.right(), width - 4);
        EXPECT_LT(n.e_FilterMarka2.right(), n.L_FilterModel2Left);
        EXPECT_LT(n.e_FilterModel2.right(), n.b_Clear2.x);
        EXPECT_LT(n.b_Clear2.right(), n.notesLeft);
        // The notes (about 300 pixels) keep their room inside the box.
        EXPECT_GE(n.GroupBox2.width - n.notesLeft, 300);
    }
}

TEST(TabLayout, ALowWidePageStandsThePricesInAColumnOfTheirOwn) {
    // The sample's 32 years in rows of 13 pixels: 435 high; four columns of six figures: 201.
    const CostGridNeed need{435, 201, 280};
    const int width = kTabDesignWidth + 232;  // a 1014-pixel window, the tabs its whole width
    const int height = kTabDesignHeight + 122;
    ASSERT_TRUE(pricesBeside(width, height, need));
    const UsedTabLayout l = usedTabLayout(width, height, need);
    // The design left of the column; the prices the page's height at its right, as wide as
    // designed at most.
    EXPECT_EQ(l.gCost, (Rect{776, 3, 228, height - 7}));
    EXPECT_EQ(l.gChar, (Rect{479, 3, 293, 213 + 68 + 61}));
    EXPECT_EQ(l.Panel1.bottom(), l.gModel.bottom());
    EXPECT_EQ(l.memo_Comment.right(), 772);
    EXPECT_EQ(l.memo_Comment.bottom(), height - 4);
    EXPECT_TRUE(everyPriceInView(width, height, need));
    expectApart(usedBoxes(l));
    // A wider page: the column keeps its designed width, the rest grows the design.
    const UsedTabLayout wide = usedTabLayout(width + 300, height, need);
    EXPECT_EQ(wide.gCost.width, 293);
    EXPECT_EQ(wide.gCost.right(), width + 300 - 6);
    expectApart(usedBoxes(wide));
    // A column that needs more than the room beside the design (the developer view's five
    // columns) takes it from the filters and the models, as a narrow page does.
    const UsedTabLayout developer = usedTabLayout(width, height, need, true);
    EXPECT_EQ(developer.gCost.width, 280);
    EXPECT_EQ(developer.gCost.right(), width - 6);
    EXPECT_EQ(developer.gModel.width, 300 - (280 - 228));
    EXPECT_EQ(developer.gChar.width, 293);
    expectApart(usedBoxes(developer));
    expectApart(filterBoxes(developer));

    const struct {
        const char* name;
        int width, height;
        CostGridNeed need;
    } stacked[] = {
        {"the column does not fit", kTabDesignWidth + 4 + 200 - kTabMostSqueeze, height, need},
        {"every year fits under the results", width, kTabDesignHeight + 435 - 62, need},
        {"nothing priced", width, height, {0, 201, 280}},
        {"no least width given", width, height, {435, 0, 0}},
    };
    for (const auto& c : stacked) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(pricesBeside(c.width, c.height, c.need));
        const UsedTabLayout s = usedTabLayout(c.width, c.height, c.need);
        EXPECT_EQ(s.gCost.y, s.Panel1.bottom() + 6);
        EXPECT_EQ(s.gCost.x, s.gChar.x);
    }
    EXPECT_FALSE(everyPriceInView(kTabDesignWidth + 4 + 200 - kTabMostSqueeze, height, need));
}

// A larger or narrower page changes the controls along their anchors in the design table: a
// control held by both sides of a direction is the one that grows or shrinks in it, and a
// control held by the far side alone is the one that moves there.
TEST(TabLayout, ControlsGrowAndMoveAlongTheirAnchors) {
    const auto check = [](const char* name, const Rect& design, const Rect& laidOut, int dw,
                          int dh) {
        SCOPED_TRACE(name);
        const uint8_t a = designOf(name).anchors;
        EXPECT_EQ(designRect(name), design) << "the layout's design is the table's";
        const bool stretchesAcross = (a & kAnchorLeft) && (a & kAnchorRight);
        const bool stretchesDown = (a & kAnchorTop) && (a & kAnchorBottom);
        if (dw != 0) {
            EXPECT_EQ(laidOut.width != design.width, stretchesAcross);
        }
        if (dh != 0) {
            EXPECT_EQ(laidOut.height != design.height, stretchesDown);
        }
        if (dw != 0 && !(a & kAnchorLeft)) {
            EXPECT_NE(laidOut.x, design.x);
        }
        if (dh != 0 && !(a & kAnchorTop)) {
            EXPECT_NE(laidOut.y, design.y);
        }
    };
    const UsedTabLayout design = usedTabLayout(kTabDesignWidth, kTabDesignHeight, {});
    const NewTabLayout newDesign = newTabLayout(kTabDesignWidth, designRect("tsNewCars").height);
    for (const auto& [dw, dh] : {std::pair{120, 0}, std::pair{0, 90}, std::pair{120, 90}}) {
        SCOPED_TRACE(std::to_string(dw) + " x " + std::to_string(dh));
        const UsedTabLayout l = usedTabLayout(kTabDesignWidth + dw, kTabDesignHeight + dh, {});
        std::vector<std::pair<const char*, Rect>> was = usedBoxes(design);
        std::vector<std::pair<const char*, Rect>> is = usedBoxes(l);
        for (const auto& box : filterBoxes(design)) was.push_back(box);
        for (const auto& box : filterBoxes(l)) is.push_back(box);
        for (size_t i = 0; i < was.size(); ++i)
            check(was[i].first, was[i].second, is[i].second, dw, dh);
        const NewTabLayout n =
            newTabLayout(kTabDesignWidth + dw, designRect("tsNewCars").height + dh);
        const std::pair<const char*, Rect> newBoxes[][2] = {
            {{"GroupBox2", newDesign.GroupBox2}, {"GroupBox2", n.GroupBox2}},
            {{"e_FilterMarka2", newDesign.e_FilterMarka2}, {"", n.e_FilterMarka2}},
            {{"e_FilterModel2", newDesign.e_FilterModel2}, {"", n.e_FilterModel2}},
            {{"b_Clear2", newDesign.b_Clear2}, {"", n.b_Clear2}},
            {{"gNCMarka", newDesign.gNCMarka}, {"", n.gNCMarka}},
            {{"gNCModel", newDesign.gNCModel}, {"", n.gNCModel}},
            {{"Panel2", newDesign.Panel2}, {"", n.Panel2}}};
        for (const auto& box : newBoxes) check(box[0].first, box[0].second, box[1].second, dw, dh);
    }
}

// The price grid's least width for columns of a width gives columns of that width again.
TEST(TabLayout, ThePriceGridsLeastWidthGivesItsColumnsTheirWidth) {
    for (const bool developer : {false, true}) {
        for (const int column : {40, 57, 72}) {
            const int width = gCostGridWidthFor(column, developer);
            EXPECT_EQ(gCostColumnWidth(width, developer), column);
            EXPECT_LT(gCostColumnWidth(width - 1, developer), column);
        }
    }
}

TEST(TabLayout, GridHeightForRows) {
    EXPECT_EQ(gridHeightFor(0, 24, 26, 2), 0);
    EXPECT_EQ(gridHeightFor(1, 24, 26, 2), 26 + 24 + 4);
    EXPECT_EQ(gridHeightFor(10, 24, 26, 1), 26 + 240 + 2);
}

TEST(PagePlace, KeepsThePageAndItsFractionWhenThePagesAreScaled) {
    // Three pages with a 6-pixel margin above and 3 pixels between, at two widths.
    const auto pages = [](int height) {
        std::vector<PageBand> bands;
        int top = 6;
        for (int i = 0; i < 3; ++i) {
            bands.push_back({top, height});
            top += height + 3;
        }
        return bands;
    };
    const std::vector<PageBand> wide = pages(1000);
    const std::vector<PageBand> narrow = pages(400);
    struct Case {
        const char* name;
        int scrollTop;
        PagePlace place;
        int narrowTop;
    };
    const Case cases[] = {
        {"the very top is the first page's top", 0, {0, 0}, 6},
        {"a page's top", 1009, {1, 0}, 409},
        {"a quarter down the second page", 1009 + 250, {1, 0.25}, 409 + 100},
        {"the gap between pages belongs to the next page", 1007, {1, 0}, 409},
        {"below the last page", 5000, {2, 1}, 812 + 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PagePlace place = placeAt(wide, c.scrollTop);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(scrollTopFor(narrow, place), c.narrowTop);
    }
    EXPECT_EQ(placeAt({}, 100), PagePlace{});
    EXPECT_EQ(scrollTopFor({}, {3, 0.5}), 0);
    EXPECT_EQ(scrollTopFor(narrow, {7, 0}), 812) << "a page beyond the end: the last";
}

TEST(WindowAccess, ToolbarHintsNameTheKeyOfTheirMenuCommand) {
    EXPECT_EQ(toolbarHint("Выход", "Ctrl+Q"), "Выход (Ctrl+Q)");
    EXPECT_EQ(toolbarHint("Выход", ""), "Выход");
    // Every shown toolbar button is pressed by one menu command with a key.
    for (const char* button : {"bPrint", "bComp", "bModif", "bExit"}) {
        SCOPED_TRACE(button);
        const KeyCommand* c = keyCommandOfButton(button);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->window, KeyWindow::Main);
        EXPECT_NE(c->menu, MenuPlace::None);
        EXPECT_FALSE(c->keys.empty());
    }
    EXPECT_EQ(keyCommandOfButton("bSocr"), nullptr);
    EXPECT_EQ(keyCommandOfButton(""), nullptr);
}

// The keys a window binds: no two commands of one window share a key, and none of the main
// window's is a key that a text box or the desktop keeps for itself, nor Ctrl+O, which opens a
// file in every other program.
TEST(KeyTable, EachWindowBindsEachKeyOnceAndLeavesTheTextBoxesTheirs) {
    std::set<std::string_view> names;
    std::map<KeyWindow, std::set<std::string_view>> bound;
    for (const KeyCommand& c : KeyCommands()) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_TRUE(names.insert(c.name).second) << "one name per command";
        EXPECT_EQ(c.menu != MenuPlace::None, c.window == KeyWindow::Main)
            << "the main window's commands are in its menus, the others' nowhere";
        for (const std::string_view k : c.keys)
            EXPECT_TRUE(bound[c.window].insert(k).second) << "the key " << k << " bound twice";
    }
    const std::set<std::string_view> kept = {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X",   "Ctrl+Z",
                                             "Ctrl+Y", "Ctrl+K", "Ctrl+O", "Ctrl+Tab", "Alt+F4",
                                             "Ctrl+W", "Esc",    "Return", "Tab"};
    for (const std::string_view k : bound[KeyWindow::Main]) EXPECT_EQ(kept.count(k), 0u) << k;
    const auto keysOf = [](std::string_view name) { return keyCommandOf(name)->keys; };
    const struct {
        const char* command;
        std::vector<std::string_view> keys;
    } expected[] = {{"miPrint", {"Ctrl+P"}},        {"miSavePdf", {"Ctrl+Shift+S"}},
                    {"miComp", {"Ctrl+Shift+O"}},   {"miModif", {"Ctrl+M"}},
                    {"miExit", {"Ctrl+Q"}},         {"miGuide", {"F1"}},
                    {"pvPrint", {"Ctrl+P"}},        {"pvSavePdf", {"Ctrl+S"}},
                    {"pvClose", {"Esc"}},           {"pvZoomIn", {"+", "Ctrl++"}},
                    {"pvZoomOut", {"-", "Ctrl+-"}}, {"dvFind", {"Ctrl+F"}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.command);
        ASSERT_NE(keyCommandOf(e.command), nullptr);
        EXPECT_EQ(keysOf(e.command), e.keys);
    }
    EXPECT_EQ(keyCommandOf("nothing"), nullptr);
}

// The source captions' mnemonics: one per menu title and per command, none used twice in a menu.
TEST(KeyTable, EveryMenuAndCommandHasAMnemonicOfItsOwnInItsMenu) {
    std::set<char> titles;
    for (const MenuPlace m : MainMenus()) {
        const char letter = mnemonicOf(cp(std::u8string_view(
            reinterpret_cast<const char8_t*>(menuCaption(m).data()), menuCaption(m).size())));
        EXPECT_NE(letter, 0) << static_cast<int>(m);
        EXPECT_TRUE(titles.insert(letter).second) << static_cast<int>(m);
    }
    std::map<MenuPlace, std::set<char>> letters;
    for (const KeyCommand& c : KeyCommands()) {
        if (c.menu == MenuPlace::None) continue;
        SCOPED_TRACE(std::string(c.name));
        const char letter = mnemonicOf(cp(std::u8string_view(
            reinterpret_cast<const char8_t*>(c.caption.data()), c.caption.size())));
        EXPECT_NE(letter, 0);
        EXPECT_TRUE(letters[c.menu].insert(letter).second);
    }
}

TEST(KeyTable, MnemonicsGoToTheFirstFreeLetterAndKeepAmpersands) {
    const auto marked = [](std::vector<std::u8string_view> captions) {
        std::vector<std::string> in;
        for (const auto c : captions) in.push_back(cp(c));
        std::vector<std::string> out;
        for (const std::string& m : withMnemonics(in)) out.push_back(toUtf8(m));
        return out;
    };
    const struct {
        const char* name;
        std::vector<std::u8string_view> captions;
        std::vector<std::string> expected;
    } cases[] = {
        {"first letters", {u8"От редактора", u8"Наука"}, {"&От редактора", "&Наука"}},
        {"a taken letter, either case",
         {u8"Прайс-лист", u8"продукция", u8"Про"},
         {"&Прайс-лист", "п&родукция", "Пр&о"}},
        {"digits and quotes skipped", {u8"\"2011\" год"}, {"\"2011\" &год"}},
        {"an ampersand of the text doubled", {u8"A&B", u8"a"}, {"&A&&B", "a"}},
        {"Latin and Cyrillic apart", {u8"C", u8"С"}, {"&C", "&С"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(marked(c.captions), c.expected);
    }
    EXPECT_EQ(withoutMnemonic("&File &&more"), "File &more");
    EXPECT_EQ(mnemonicOf("a&&b&c"), 'C');
    EXPECT_EQ(mnemonicOf("none&&"), 0);
}

// The keys window's and the manual's list: every command with a key once, in its window's
// group, and the keys the controls handle after their window's commands.
TEST(KeyTable, TheListingHoldsEveryBoundKeyOnceWindowByWindow) {
    const std::vector<KeyListingLine> lines = KeyListing();
    std::multiset<std::string_view> listed;
    int lastWindow = 0;
    for (const KeyListingLine& l : lines) {
        EXPECT_GE(static_cast<int>(l.window), lastWindow) << l.what;
        lastWindow = static_cast<int>(l.window);
        EXPECT_NE(l.keys.empty(), l.described.empty()) << l.what;
        if (!l.keys.empty()) listed.insert(l.what.data());
    }
    size_t withKeys = 0;
    for (const KeyCommand& c : KeyCommands()) {
        if (c.keys.empty()) continue;
        ++withKeys;
        EXPECT_GE(listed.count(c.caption.data()), 1u) << c.name;
    }
    EXPECT_EQ(listed.size(), withKeys);
    EXPECT_EQ(lines.size(), withKeys + DescribedKeys().size());
}

// The search of the viewers: from the page shown, round to the pages before it.
TEST(DocumentSearch, FindsTheNextPageHoldingTheText) {
    const std::vector<std::string> pages = {"title", "ар крым", "винницкая", "крым again", ""};
    const struct {
        const char* name;
        std::string query;
        int from;
        std::optional<int> page;
    } cases[] = {
        {"on the page shown", "крым", 1, 1},           {"the next one after it", "крым", 2, 3},
        {"round to the start", "крым", 4, 1},          {"from beyond the end", "title", 9, 0},
        {"from before the start", "винницкая", -3, 2}, {"nowhere", "одесская", 0, std::nullopt},
        {"an empty query", "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageWithText(pages, c.query, c.from), c.page);
    }
    EXPECT_EQ(pageWithText({}, "x", 0), std::nullopt);
}

TEST(WindowAccess, FocusOrdersFollowTheScreenAndNameEachControlOnce) {
    const auto& order = MainWindowFocusOrder();
    const auto at = [&](std::string_view name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_EQ(std::set<std::string_view>(order.begin(), order.end()).size(), order.size());
    // Filters, makes, models, years; the new-vehicle tab the same way.
    EXPECT_LT(at("e_FilterMarkaOld"), at("e_FilterModelOld"));
    EXPECT_LT(at("b_Clear1"), at("gMarka"));
    EXPECT_LT(at("gMarka"), at("gModel"));
    EXPECT_LT(at("gModel"), at("gCost"));
    EXPECT_LT(at("b_Clear2"), at("gNCMarka"));
    EXPECT_LT(at("gNCMarka"), at("gNCModel"));
    EXPECT_EQ(MainWindowFirstFocus(), "e_FilterMarkaOld");
    for (const AccessibleText& t : AccessibleTexts()) {
        SCOPED_TRACE(std::string(t.control));
        EXPECT_FALSE(t.name.empty() && t.description.empty());
        EXPECT_EQ(accessibleTextOf(t.control), &t);
    }
    EXPECT_EQ(accessibleTextOf("nothing"), nullptr);
}

}  // namespace
}  // namespace cenoskop
