// The norm-hour viewer's rules: the region table, the viewer's events over a recorded PDF
// component, and the opening from the contents window with its fallbacks.
#include "app/core/norm_hour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/errors.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;

// Copies UTF-8 code units into a std::string byte for byte, for comparison with toUtf8 results.
std::string u8s(std::u8string_view s) {
    return std::string(s.begin(), s.end());
}

// A path's UTF-8 text on every system (its narrow string is the ANSI code page on Windows).
std::string utf8(const fs::path& path) {
    // u8string yields UTF-8 whatever the narrow encoding, so expected "load" lines match on every
    // system.
    return u8s(path.u8string());
}

// The folder handed to the form; kDocument below is the only path the fixtures report as existing.
const fs::path kFolder = "/opt/cenoskop";
// The u8 literal keeps the Cyrillic file name intact in the path on every system.
const fs::path kDocument = kFolder / "Doc" / u8"Стоимость нормо-часа.pdf";

// A PDF component that records what it was asked to do.
class RecordingViewer : public PdfViewer {
  public:
    // The answer of available(); false makes FormCreate raise PdfViewerAbsent.
    bool isAvailable = true;
    // The answer of canRead for any path; false with the document present makes FormCreate raise
    // DocumentDamaged.
    bool readable = true;
    // Both failure flags throw only after the call is logged, so a failing call still appears in
    // calls.
    bool loadFails = false;
    bool pageFails = false;
    std::vector<std::string> calls;

    bool available() const override { return isAvailable; }
    bool canRead(const fs::path&) override { return readable; }
    void loadFile(const fs::path& path) override {
        calls.push_back("load " + utf8(path));
        if (loadFails) throw Exception("cannot load");
    }
    void goToPage(int page) override {
        calls.push_back("page " + std::to_string(page));
        if (pageFails) throw Exception("cannot turn");
    }
};

// Members are initialised in declaration order, so viewer and messages exist before form is built
// from them; form is declared last for that reason.
struct ViewerFixture {
    RecordingViewer viewer;
    std::vector<std::string> messages;
    bool documentExists = true;
    // The form takes the viewer and the Dialogs from dialogs(), whose lambda captures this, so the
    // fixture must not be copied or moved once built.
    NormHourForm form{kFolder, viewer, dialogs()};

    ViewerFixture() {
        // Replaces the form's existence test: true only for kDocument, and only while
        // documentExists holds.
        form.fileExists = [this](const fs::path& p) { return documentExists && p == kDocument; };
    }
    Dialogs dialogs() {
        Dialogs d;
        d.information = [this](const std::string& text, const std::string&) {
            messages.push_back(toUtf8(text));
        };
        return d;
    }
};

// The not-found text has a space before "\n\r" and the document's path in parentheses.
const std::string kMissing = u8s(u8"Файл с нормо-часами не найден \n\r(") + utf8(kDocument) + ")";
// Load and page failures both show this same text.
const std::string kLoadFailed =
    u8s(u8"Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0");

// Spot checks at both ends of the list and where two entries share a page; the list holds 26
// entries.
TEST(RegionPages, KeepTheirPagesAtTheEndsAndWherePagesAreShared) {
    const auto& pages = RegionPages();
    // ASSERT first, since the spots index up to 25.
    ASSERT_EQ(pages.size(), 26u);
    const struct {
        size_t index;
        const char8_t* region;
        int page;
    } spots[] = {
        {0, u8"АР Крым", 2},
        {5, u8"Житомирская область", 17},  // two regions on one page
        {6, u8"Закарпатская область", 17},
        {14, u8"Одесская область", 36},
        {15, u8"Полтавская область", 36},
        {24, u8"Черновицкая область", 56},
        {25, u8"грузовые ТС и автобусы", 56},  // not a region: the last entry, lower case
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(toUtf8(pages[s.index].region), u8s(s.region));
        EXPECT_EQ(pages[s.index].page, s.page);
    }
}

TEST(RegionPages, ListTheRegionsInOrderOfNameAndPage) {
    const auto& pages = RegionPages();
    // Converted to cp1251, the encoding the region names are stored in, so ends_with compares like
    // with like.
    const std::string oblast = cp(u8" область");
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(toUtf8(pages[i].region));
        // Every page lies in the document, after its title page.
        EXPECT_GE(pages[i].page, 2);
        EXPECT_LE(pages[i].page, 56);
        if (i == 0) continue;
        // The document goes through the regions in the list's order.
        EXPECT_GE(pages[i].page, pages[i - 1].page);
        // The last entry is skipped: it is not an oblast and, being lower case, would break the
        // alphabetical check.
        if (i + 1 == pages.size()) continue;
        // Between the first (АР Крым) and the last entry every one is an oblast, in alphabetical
        // order (cp1251 orders the capitals used here as the alphabet does).
        EXPECT_TRUE(pages[i].region.ends_with(oblast));
        // Strict order also rules out duplicates among the oblasts; the set below checks all
        // entries, the first and last included.
        EXPECT_LT(pages[i - 1].region, pages[i].region);
    }
    std::set<std::string> names;
    for (const auto& p : pages) names.insert(p.region);
    // A set drops repeats, so its size equals the list's only when every name is distinct.
    EXPECT_EQ(names.size(), pages.size()) << "a region listed twice";
}

// FormShow(true) selects row 0 yet shows page 1, not row 0's page 2.
TEST(NormHourForm, OpeningSelectsTheFirstRegionButShowsPageOne) {
    ViewerFixture f;
    f.form.FormShow(true);
    EXPECT_EQ(f.form.selectedRegion, 0);
    EXPECT_TRUE(f.form.maximised);
    // Exactly one load and one page call, in that order.
    EXPECT_EQ(f.viewer.calls, (std::vector<std::string>{"load " + utf8(kDocument), "page 1"}));
    EXPECT_TRUE(f.messages.empty());
}

// Each failure must be handled inside FormShow: its message shown, nothing thrown, and the panel
// still laid out.
TEST(NormHourForm, ShowingFailuresLeaveTheViewerOpenWithTheirMessage) {
    const struct {
        const char* name;
        bool exists, loadFails, pageFails;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
        int selected;
    } cases[] = {
        {"document missing", false, false, false, {}, {kMissing}, -1},
        {"load fails", true, true, false, {"load " + utf8(kDocument)}, {kLoadFailed}, 0},
        {"first page fails",
         true,
         false,
         true,
         {"load " + utf8(kDocument), "page 1"},
         {kLoadFailed},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.documentExists = c.exists;
        f.viewer.loadFails = c.loadFails;
        f.viewer.pageFails = c.pageFails;
        // With height 700 the layout is 659, 666, 666: height minus 41, then height minus 34
        // twice.
        f.form.panelHeight = 700;
        EXPECT_NO_THROW(f.form.FormShow(true));
        EXPECT_EQ(f.viewer.calls, c.calls);
        EXPECT_EQ(f.messages, c.messages);
        EXPECT_EQ(f.form.selectedRegion, c.selected);
        // The panel is laid out in every case.
        EXPECT_EQ(f.form.layout, (NormHourPanelLayout{659, 666, 666}));
    }
}

// Each row follows height minus 41, then height minus 34 twice; for 446 that gives 405, 412, 412.
TEST(NormHourForm, PanelLayoutFollowsThePanelHeight) {
    const struct {
        int panelHeight;
        NormHourPanelLayout layout;
    } cases[] = {{446, {405, 412, 412}}, {480, {439, 446, 446}}, {1000, {959, 966, 966}}};
    for (const auto& c : cases) {
        ViewerFixture f;
        f.form.panelHeight = c.panelHeight;
        f.form.layOutPanel();
        EXPECT_EQ(f.form.layout, c.layout) << c.panelHeight;
    }
}

// Rows that share a page each turn to it, e.g. rows 5 and 6 both to page 17.
TEST(NormHourForm, EachRegionClickTurnsToItsPageOnce) {
    const struct {
        int index;
        int page;
    } cases[] = {{0, 2},   {1, 3},   {5, 17},  {6, 17},  {14, 36},
                 {15, 36}, {19, 44}, {20, 44}, {24, 56}, {25, 56}};
    ViewerFixture f;
    f.form.FormShow(true);
    for (const auto& c : cases) {
        // Cleared before each click, so exactly one page call is expected per row.
        f.viewer.calls.clear();
        f.form.selectedRegion = c.index;
        f.form.lb_RegionClick();
        EXPECT_EQ(f.viewer.calls, std::vector<std::string>{"page " + std::to_string(c.page)})
            << c.index;
    }
    // Nothing selected: no page change.
    f.viewer.calls.clear();
    // -1 stands for no selection; the click must then make no call.
    f.form.selectedRegion = -1;
    f.form.lb_RegionClick();
    EXPECT_TRUE(f.viewer.calls.empty());
    // A failing page change goes to the error box (raised to the caller).
    f.form.selectedRegion = 3;
    f.viewer.pageFails = true;
    // Here the page failure propagates to the caller, unlike in FormShow where it becomes a
    // message.
    EXPECT_THROW(f.form.lb_RegionClick(), Exception);
}

// The list's inputs: a key moves the selection and clicks; a mouse press selects and its
// release clicks, so each turns the page once.
TEST(NormHourForm, ListInputsTurnThePageOnceEach) {
    const struct {
        const char* name;
        std::function<void(NormHourForm&)> input;
        int selected;
        std::vector<std::string> calls;
    } cases[] = {
        {"key moves to row 4",
         [](NormHourForm& f) { f.lb_RegionSelect(4, false); },
         4,
         {"page 10"}},
        {"press on row 14", [](NormHourForm& f) { f.lb_RegionSelect(14, true); }, 14, {}},
        {"press and release on row 14",
         [](NormHourForm& f) {
             f.lb_RegionSelect(14, true);
             f.lb_RegionClickRow(14);
         },
         14,
         {"page 36"}},
        {"click on the selected row 0",
         [](NormHourForm& f) { f.lb_RegionClickRow(0); },
         0,
         {"page 2"}},
        {"key to the last row",
         [](NormHourForm& f) { f.lb_RegionSelect(25, false); },
         25,
         {"page 56"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.form.FormShow(true);
        // The calls FormShow made are cleared, so only those caused by the input count.
        f.viewer.calls.clear();
        c.input(f.form);
        EXPECT_EQ(f.form.selectedRegion, c.selected);
        EXPECT_EQ(f.viewer.calls, c.calls);
    }
}

// Opening maximises; the user's restoring holds through resizes until the form shows again.
TEST(NormHourForm, TheUsersRestoringHoldsUntilTheFormShowsAgain) {
    ViewerFixture f;
    // A new form is not maximised; only FormShow(true) maximises it.
    EXPECT_FALSE(f.form.maximised);
    f.form.FormShow(true);
    EXPECT_TRUE(f.form.maximised);
    // FormResizeState(false) records the user's restore; later PanelResize calls only lay out the
    // panel again.
    f.form.FormResizeState(false);
    EXPECT_FALSE(f.form.maximised);
    f.form.PanelResize(480);
    EXPECT_FALSE(f.form.maximised);
    EXPECT_EQ(f.form.layout, (NormHourPanelLayout{439, 446, 446}));
    f.form.PanelResize(1000);
    EXPECT_EQ(f.form.layout, (NormHourPanelLayout{959, 966, 966}));
    EXPECT_FALSE(f.form.maximised);
    // "Скрыть" shows the form again without a sender: it maximises once more.
    f.form.b_HideClick();
    EXPECT_TRUE(f.form.maximised);
    // All four border flags are true here, unlike the contents window's single one.
    EXPECT_EQ(kNormHourBorder, (WindowBorder{true, true, true, true}));
}

// Hiding resets the selection to row 0 and reloads the document with no page call.
TEST(NormHourForm, HidingThePanelGivesTheWindowToTheDocumentAndReloadsWithoutAPage) {
    ViewerFixture f;
    f.form.FormShow(true);
    f.form.selectedRegion = 12;
    f.viewer.calls.clear();
    f.form.b_HideClick();
    EXPECT_FALSE(f.form.panelVisible);
    EXPECT_TRUE(f.form.pdfFillsWindow);
    EXPECT_EQ(f.viewer.calls, std::vector<std::string>{"load " + utf8(kDocument)});
    EXPECT_EQ(f.form.selectedRegion, 0);
    EXPECT_TRUE(f.messages.empty());

    int closed = 0;
    // close is replaced by a counter; b_CloseClick must call it exactly once.
    f.form.close = [&] { ++closed; };
    f.form.b_CloseClick();
    EXPECT_EQ(closed, 1);
}

// Three FormCreate cases: no component raises PdfViewerAbsent; an unreadable existing document
// raises DocumentDamaged; an unreadable missing document raises nothing.
TEST(NormHourForm, CreationFailsWithoutAComponentOrWhenItCannotReadTheDocument) {
    {
        ViewerFixture f;
        f.viewer.isAvailable = false;
        EXPECT_THROW(f.form.FormCreate(), PdfViewerAbsent);
    }
    {
        ViewerFixture f;
        f.viewer.readable = false;
        // Separate catch clauses tell the two exception types apart, so a PdfViewerAbsent fails
        // with its own message.
        try {
            f.form.FormCreate();
            ADD_FAILURE() << "no error";
        } catch (const PdfViewerAbsent&) {
            ADD_FAILURE() << "an unreadable document is not a missing component";
        } catch (const DocumentDamaged& e) {
            // The message is in cp1251 and names the document's path in parentheses.
            EXPECT_EQ(toUtf8(e.what()), u8s(u8"Файл с нормо-часами повреждён и не может быть "
                                            u8"показан \n\r(") +
                                            utf8(kDocument) + ")");
        }
    }
    {
        // A missing document still opens the viewer (it then shows its message).
        ViewerFixture f;
        f.viewer.readable = false;
        f.documentExists = false;
        // With the document missing, canRead's false is not reported at creation.
        EXPECT_NO_THROW(f.form.FormCreate());
    }
}

// OpenNormHourViewer's steps, recorded in order.
struct HostRecorder {
    bool documentExists = true;
    // Chooses what runViewer throws: nothing, PdfViewerAbsent, DocumentDamaged or a plain
    // Exception.
    enum class Viewer { Runs, Absent, Damaged, OtherError } viewer = Viewer::Runs;
    bool showDocumentFails = false;
    std::vector<std::string> log;

    NormHourHost host() {
        NormHourHost h;
        h.programFolder = kFolder;
        h.fileExists = [this](const fs::path& p) { return documentExists && p == kDocument; };
        h.dialogs.information = [this](const std::string& text, const std::string&) {
            log.push_back("inform " + toUtf8(text));
        };
        // Logs "viewer" first, then throws according to the chosen mode.
        h.runViewer = [this] {
            log.push_back("viewer");
            if (viewer == Viewer::Absent) throw PdfViewerAbsent();
            if (viewer == Viewer::OtherError) throw Exception("first error");
            if (viewer == Viewer::Damaged) throw DocumentDamaged("damaged");
        };
        // Receives the cp1251 relative name and logs it in UTF-8; with showDocumentFails it throws
        // EInOutError after logging.
        h.showDocument = [this](const std::string& name) {
            log.push_back("ShowDocument " + toUtf8(name));
            if (showDocumentFails) throw EInOutError(5, "second error");
        };
        return h;
    }
};

// A missing document is reported and the viewer still runs; Absent and OtherError fall back to
// ShowDocument; Damaged shows its message without a fallback. When the fallback fails, the
// EInOutError escapes after Absent, while after OtherError the first error's message is shown
// instead.
TEST(OpenNormHourViewer, FallsBackToTheSystemViewerWhenTheViewerCannotBeCreated) {
    using V = HostRecorder::Viewer;
    // The relative name with a backslash, as ShowDocument takes it.
    const std::string show = "ShowDocument " + u8s(u8"Doc\\Стоимость нормо-часа.pdf");
    const struct {
        const char* name;
        bool exists;
        V viewer;
        bool showFails;
        std::vector<std::string> log;
        bool raises;
    } cases[] = {
        {"viewer runs", true, V::Runs, false, {"viewer"}, false},
        {"document missing, viewer opens anyway",
         false,
         V::Runs,
         false,
         {"inform " + kMissing, "viewer"},
         false},
        {"no PDF component", true, V::Absent, false, {"viewer", show}, false},
        {"no PDF component, system viewer fails too",
         true,
         V::Absent,
         true,
         {"viewer", show},
         true},
        // Before, the system's viewer failed on it as well and the user was asked to install
        // a PDF reader.
        {"document damaged", true, V::Damaged, false, {"viewer", "inform damaged"}, false},
        {"other error", true, V::OtherError, false, {"viewer", show}, false},
        {"other error, system viewer fails too",
         true,
         V::OtherError,
         true,
         {"viewer", show, "inform first error"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostRecorder recorder;
        recorder.documentExists = c.exists;
        recorder.viewer = c.viewer;
        recorder.showDocumentFails = c.showFails;
        // raises picks between expecting an EInOutError and expecting no exception.
        if (c.raises) {
            EXPECT_THROW(OpenNormHourViewer(recorder.host()), EInOutError);
        } else {
            EXPECT_NO_THROW(OpenNormHourViewer(recorder.host()));
        }
        EXPECT_EQ(recorder.log, c.log);
    }
}

}  // namespace
}  // namespace cenoskop
