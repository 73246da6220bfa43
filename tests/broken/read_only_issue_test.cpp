// The data files are only ever read: a full session of clicks and filter keystrokes on both
// tabs, and the command-line companion's reading commands, over an issue whose files and folders
// are read-only leave it byte for byte as it was, and open no file of it for writing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/core/main_form.h"
#include "broken_session.h"
#include "equipment/option_codes.h"
#include "folder_watch.h"
#include "good_issue.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

class ReadOnlyIssue : public ::testing::Test {
  protected:
    ReadOnlyIssue() {
        testing::GoodIssue().writeTo(issue);
        for (const auto& e : fs::directory_iterator(issue.dir() / "Data")) {
            fs::permissions(e.path(),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        for (const fs::path& folder : {issue.dir() / "Data", issue.dir()}) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        }
        store.folder = issue.dir();
    }
    ~ReadOnlyIssue() override {
        // Writable again, so that the folder can be removed.
        for (const fs::path& folder : {issue.dir(), issue.dir() / "Data"}) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        }
    }

    testing::TempIssue issue;
    DataStore store;
};

// Every row of a list clicked in turn, the list's reaction running each time.
void clickEveryRow(Grid& list, const std::function<void(int)>& afterEach = {}) {
    for (int r = list.fixedRows(); r < list.rowCount(); ++r) {
        list.clickRow(r);
        if (afterEach) afterEach(r);
    }
}

// Letters typed one at a time and erased again, each keystroke a change of the text.
void typeAndErase(Edit& box, const std::string& text) {
    for (size_t n = 1; n <= text.size(); ++n) box.setText(text.substr(0, n));
    for (size_t n = text.size(); n-- > 0;) box.setText(text.substr(0, n));
}

TEST_F(ReadOnlyIssue, AFullSessionLeavesTheFolderUnchangedAndOpensNothingForWriting) {
    const testing::FolderSnapshot before = testing::snapshotOf(issue.dir());
    testing::WriteWatch watch(issue.dir());
    ASSERT_TRUE(watch.active());

    MainForm form(store);
    std::vector<std::string> information;
    ASSERT_EQ(testing::createWindow(form), std::nullopt);
    form.FormShow({0, 0, 1280, 1024});
    EXPECT_EQ(testing::runSession(form, &information), std::vector<testing::Box>());

    const auto noError = [](const std::function<void()>& action) {
        EXPECT_EQ(testing::errorBoxOf(action), std::nullopt);
    };
    UsedCarsForm& used = form.used;
    NewCarsForm& newCars = form.newCars;
    noError([&] {
        form.tsOldCarsShow();
        form.FormMouseDown(MouseButton::Left, true, true, false, false, false);  // developer view
        clickEveryRow(used.gMarka, [&](int) {
            clickEveryRow(used.gModel, [&](int) {
                clickEveryRow(used.gCost, [&](int) {
                    form.bCompClick();
                    form.bModifClick();
                });
            });
        });
        typeAndErase(form.filters.e_FilterMarkaOld, "Au");
        typeAndErase(form.filters.e_FilterModelOld, "A6");
        form.filters.e_FilterModelOld.setText(cp(u8"А0"));
        used.chooseEngineItem(2);
        used.chooseKuzovItem(1);
        form.filters.e_Volume1.setValue(1500);
        form.filters.e_Volume2.setValue(5000);
        used.b_Clear1Click();

        form.tsNewCarsShow();
        clickEveryRow(newCars.gNCMarka, [&](int) { clickEveryRow(newCars.gNCModel); });
        typeAndErase(form.filters.e_FilterMarka2, cp(u8"Авт"));
        typeAndErase(form.filters.e_FilterModel2, cp(u8"Богдан"));
        form.filters.e_FilterMarka2.setText("A");
        newCars.b_Clear2Click();
    });
    // The session's options button showed the options of A6, among them the sunroof.
    ASSERT_FALSE(information.empty());
    EXPECT_NE(information[0].find(toUtf8(LookupOptionCode("SR").description)), std::string::npos)
        << information[0];

    // The companion's reading commands leave it alone as well.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"check"}, {"makes", "--model-filter", "A"}, {"new-makes"}}) {
        std::vector<std::string> args{"--issue", issue.dir().string()};
        args.insert(args.end(), command.begin(), command.end());
        EXPECT_EQ(testing::runCli(args).exitCode, 0) << command[0];
    }

    EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(issue.dir())),
              std::vector<std::string>());
    EXPECT_EQ(watch.events(), std::vector<std::string>());

    // The watch does see a file opened for writing, even with nothing written.
    const int fd = ::open((issue.dir() / "Data" / "0.dat").c_str(), O_WRONLY);
    if (fd >= 0) {  // as root; otherwise the read-only file refuses
        ::close(fd);
        EXPECT_EQ(watch.events(), std::vector<std::string>{"Data/0.dat: opened for writing"});
    }
}

#ifdef CENOSKOP_PROGRAM
// The real program, copied into a read-only folder with the issue beside it, starts, launches
// the main window on the issue and ends, and has written nothing there.
TEST_F(ReadOnlyIssue, TheProgramRunsInItsFolderWithoutWritingToIt) {
    for (const fs::path& folder : {issue.dir(), issue.dir() / "Data"}) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }
    fs::copy_file(CENOSKOP_PROGRAM, issue.dir() / "cenoskop");
    fs::copy_file(fs::path(CENOSKOP_SAMPLE_DIR) / "VINCode.dat",
                  issue.dir() / "Data" / "VINCode.dat", fs::copy_options::overwrite_existing);
    for (const fs::path& folder : {issue.dir() / "Data", issue.dir()}) {
        fs::permissions(folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    fs::permissions(issue.dir() / "Data" / "VINCode.dat", fs::perms::owner_write,
                    fs::perm_options::remove);
    const testing::FolderSnapshot before = testing::snapshotOf(issue.dir());
    testing::WriteWatch watch(issue.dir());
    ASSERT_TRUE(watch.active());

    const testing::CliResult run =
        testing::runProgramIn(issue.dir(), issue.dir() / "cenoskop", {"--exit-after-show"},
                              {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("main window shown"), std::string::npos) << run.out << run.err;

    EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(issue.dir())),
              std::vector<std::string>());
    EXPECT_EQ(watch.events(), std::vector<std::string>());
}
#endif

}  // namespace
}  // namespace cenoskop
