// Files replaced all or nothing: a writer that fails, a result that is not whole, or a target
// that is no regular file leave the target as it was and nothing beside it.
#include "data/file_writes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "data/errors.h"
#include "data/files.h"
#include "folder_contents.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing::contentsOf;
using testing::entries;
using testing::TempIssue;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ReplaceFile, AFailureLeavesTheTargetAsItWas) {
    TempIssue work;
    const fs::path target = work.dir() / "out.pdf";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> write;
        std::function<bool(const fs::path&)> complete;
        std::string message;
    } cases[] = {
        {"the writer fails",
         [](const fs::path&) { throw Exception("painter failed"); },
         {},
         "painter failed"},
        {"cut short", [](const fs::path& t) { writeText(t, "%PDF-1.4 half"); }, isWholePdf,
         target.string() + ": cannot be written, it came out incomplete"},
        {"nothing written", [](const fs::path&) {}, isWholePdf,
         target.string() + ": cannot be written, it came out incomplete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(target, "earlier");
        try {
            replaceFile(target, c.write, c.complete);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(readWholeFile(target), "earlier");
        EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "out.pdf"}));
    }
    replaceFile(
        target, [](const fs::path& t) { writeText(t, "%PDF-1.4\nbody\n%%EOF\n"); }, isWholePdf);
    EXPECT_EQ(readWholeFile(target), "%PDF-1.4\nbody\n%%EOF\n");
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "out.pdf"}));
}

TEST(FolderUpdate, WritesEveryFileOrNone) {
    TempIssue work;
    const fs::path dst = work.dir() / "dst";
    fs::create_directory(dst);
    writeText(dst / "a", "old a");
    writeText(dst / "b", "old b");
    fs::create_directory(dst / "c");
    try {
        FolderUpdate refused(dst);
        refused.add("a", "new a");
        refused.add("b", "new b");
        refused.add("c", "new c");
        refused.commit();
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.what(),
                  (dst / "c").string() + ": cannot be replaced, it is not a regular file");
    }
    EXPECT_EQ(readWholeFile(dst / "a"), "old a");
    EXPECT_EQ(readWholeFile(dst / "b"), "old b");
    EXPECT_EQ(entries(dst), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "dst"}));

    // A new folder two levels down, created for the update and gone again when it fails (here
    // on a name whose folder does not exist).
    const fs::path deep = work.dir() / "new" / "deeper";
    EXPECT_THROW(
        {
            FolderUpdate failing(deep);
            failing.add("x", "x");
            failing.add("no such folder/y", "y");
            failing.commit();
        },
        FileWriteError);
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "dst"}));
    FolderUpdate created(deep);
    created.add("x", "1");
    created.add("y", "2");
    created.commit();
    EXPECT_EQ(entries(deep), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(readWholeFile(deep / "y"), "2");
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "dst", "new"}));
}

// The folder of an earlier issue, updated: two files replaced (one under an upper-case name),
// one added, a file and a folder of its own carried along.
struct Update {
    TempIssue work;
    fs::path dst = work.dir() / "Data";
    Update() {
        writeText(dst / "0.DAT", "old 0");
        writeText(dst / "1.dat", "old 1");
        writeText(dst / "notes.txt", "kept");
        fs::create_directory(dst / "extra");
        writeText(dst / "extra" / "x", "kept x");
    }
    static Contents oldContents() {
        return {{"0.DAT", "old 0"},
                {"1.dat", "old 1"},
                {"notes.txt", "kept"},
                {"extra", "/"},
                {"extra/x", "kept x"}};
    }
    static Contents newContents() {
        return {{"0.DAT", "new 0"},    {"1.dat", "new 1"}, {"2.dat", "new 2"},
                {"notes.txt", "kept"}, {"extra", "/"},     {"extra/x", "kept x"}};
    }
    void run() const {
        FolderUpdate update(dst);
        update.add("0.dat", "new 0");
        update.add("1.dat", [](FileSink& sink) {
            sink.write("new ");
            sink.write("1");
        });
        update.add("2.dat", "new 2");
        update.commit();
    }
};

// The steps of an update, as the hook sees them.
std::vector<std::string> stepsOfAnUpdate() {
    Update u;
    std::vector<std::string> steps;
    FolderUpdate::setStepHook([&](const std::string& step) { steps.push_back(step); });
    u.run();
    FolderUpdate::setStepHook({});
    return steps;
}

struct StepHookReset {
    ~StepHookReset() {
        FolderUpdate::setStepHook({});
        FolderUpdate::setExchangeAvailable(true);
    }
};

TEST(FolderUpdate, ReplacesTheFileThatIsThereWhateverItsLetterCase) {
    Update u;
    u.run();
    EXPECT_EQ(contentsOf(u.dst), Update::newContents());
    EXPECT_EQ(entries(u.work.dir()), (std::vector<std::string>{"Data"}));
}

// Each step failing in turn, with the exchange and without it (as on Windows): the folder is
// wholly old when the step came before the new folder took its place, wholly new after, and
// nothing is left beside it.
TEST(FolderUpdate, AStepThatFailsLeavesTheFolderWhollyOldOrWhollyNew) {
    StepHookReset reset;
    for (const bool exchange : {true, false}) {
        FolderUpdate::setExchangeAvailable(exchange);
        const std::vector<std::string> steps = stepsOfAnUpdate();
        // The new folder is in place from this step on.
        const auto placed = std::find(steps.begin(), steps.end(), "sync parent folder");
        ASSERT_NE(placed, steps.end());
        for (size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE((exchange ? "exchange, step " : "two renames, step ") + steps[k]);
            Update u;
            size_t seen = 0;
            FolderUpdate::setStepHook([&](const std::string& step) {
                if (seen++ == k) throw FileWriteError("failed at " + step);
            });
            try {
                u.run();
                ADD_FAILURE() << "no error";
            } catch (const FileWriteError& e) {
                EXPECT_EQ(e.what(), "failed at " + steps[k]);
            }
            FolderUpdate::setStepHook({});
            const bool before = steps.begin() + static_cast<long>(k) < placed;
            EXPECT_EQ(contentsOf(u.dst), before ? Update::oldContents() : Update::newContents());
            EXPECT_EQ(entries(u.work.dir()), (std::vector<std::string>{"Data"}));
        }
    }
}

#ifndef _WIN32
// The process killed at each step (a crash, a power cut): right after, the folder is wholly
// old or wholly new (without the exchange it may be missing for the moment between two
// renames); the next update finishes or undoes the one cut short and leaves nothing behind.
TEST(FolderUpdate, AnUpdateKilledAtAnyStepIsWhollyOldOrNewAndTheNextRunCleansUp) {
    StepHookReset reset;
    for (const bool exchange : {true, false}) {
        FolderUpdate::setExchangeAvailable(exchange);
        const std::vector<std::string> steps = stepsOfAnUpdate();
        for (size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE((exchange ? "exchange, step " : "two renames, step ") + steps[k]);
            Update u;
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                size_t seen = 0;
                FolderUpdate::setStepHook([&](const std::string&) {
                    if (seen++ == k) ::raise(SIGKILL);
                });
                try {
                    u.run();
                } catch (...) {
                }
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            const Contents after = contentsOf(u.dst);
            const bool missing = !exchange && steps[k] == "move in";
            EXPECT_TRUE(after == Update::oldContents() || after == Update::newContents() ||
                        (missing && after.empty()));

            // The next run: here one that only looks and writes nothing.
            { FolderUpdate next(u.dst); }
            const Contents recovered = contentsOf(u.dst);
            EXPECT_TRUE(recovered == Update::oldContents() || recovered == Update::newContents());
            if (!after.empty()) {
                EXPECT_EQ(recovered, after);
            }
            EXPECT_EQ(entries(u.work.dir()), (std::vector<std::string>{"Data"}));
        }
    }
}

#endif

// A folder that does not exist yet comes into being whole, or not at all.
TEST(FolderUpdate, ANewFolderAppearsWholeOrNotAtAll) {
    StepHookReset reset;
    TempIssue work;
    const fs::path dst = work.dir() / "a" / "b";
    std::vector<std::string> steps;
    FolderUpdate::setStepHook([&](const std::string& step) { steps.push_back(step); });
    {
        FolderUpdate first(dst);
        first.add("x", "1");
        first.commit();
    }
    fs::remove_all(work.dir() / "a");
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(steps[k]);
        size_t seen = 0;
        FolderUpdate::setStepHook([&](const std::string& step) {
            if (seen++ == k) throw FileWriteError("failed at " + step);
        });
        try {
            FolderUpdate update(dst);
            update.add("x", "1");
            update.commit();
        } catch (const FileWriteError&) {
        }
        FolderUpdate::setStepHook({});
        const bool placed = steps[k] == "sync parent folder";
        const Contents whole{{"b", "/"}, {"b/x", "1"}};
        const std::vector<std::string> withFolder{"Data", "a"}, without{"Data"};
        EXPECT_EQ(contentsOf(work.dir() / "a"), placed ? whole : Contents());
        EXPECT_EQ(entries(work.dir()), placed ? withFolder : without);
        fs::remove_all(work.dir() / "a");
    }
}

#ifndef _WIN32
// One update of a folder at a time: a second one waits for the first, and after the stated
// wait refuses, naming the run that holds the folder (its process and command, which Windows
// does not give); once the first has ended the next goes ahead at once and the lock leaves
// nothing behind.
TEST(FolderUpdate, ASecondUpdateWaitsAndThenRefusesNamingTheRunningOne) {
    struct WaitReset {
        ~WaitReset() {
            FolderUpdate::setLockWait(std::chrono::seconds(FolderUpdate::kLockWaitSeconds));
        }
    } reset;
    FolderUpdate::setLockWait(std::chrono::milliseconds(300));
    Update u;
    auto first = std::make_unique<FolderUpdate>(u.dst);
    const auto start = std::chrono::steady_clock::now();
    try {
        FolderUpdate second(u.dst);
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
        const std::string message = e.what();
        const std::string running = " (process " + std::to_string(::getpid()) + ": ";
        EXPECT_TRUE(message.starts_with(
            u.dst.string() + ": cannot be updated: another run is updating it" + running))
            << message;
        EXPECT_NE(message.find("data_tests"), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with("); waited 1 second for it to end")) << message;
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    first.reset();
    u.run();
    EXPECT_EQ(contentsOf(u.dst), Update::newContents());
    EXPECT_EQ(entries(u.work.dir()), (std::vector<std::string>{"Data"}));
}

// What a run killed on the way left beside the folder and in it, under the names of this tool
// and of its earlier versions, is removed by the next update; entries of other names stay.
TEST(FolderUpdate, WhatAKilledRunLeftIsRemovedByTheNext) {
    const std::string longName(240, 'L');
    for (const std::string& name : {std::string("Data"), longName}) {
        SCOPED_TRACE(name.size());
        TempIssue work;
        const fs::path dst = work.dir() / name;
        fs::create_directory(dst);
        writeText(dst / "0.dat", "old 0");
        // A name of 240 bytes leaves no room for ".NAME.cenoskop-new-N" within 255 bytes.

        std::vector<std::string> stale = {".0.dat.new-123", ".extra.txt.new-9"};
        for (const std::string& f : stale) writeText(dst / f, "half");
        writeText(dst / ".notes.new-x", "not ours");
        writeText(dst / "extra.txt", "kept");
        // The hidden folders of a run killed before its exchange, and of one killed after.
        { FolderUpdate probe(dst); }
        EXPECT_EQ(entries(dst), (std::vector<std::string>{".notes.new-x", "0.dat", "extra.txt"}));
        for (const std::string& f : stale) writeText(dst / f, "half");
        std::vector<std::string> parentBefore = entries(work.dir());
        // Names the update itself would use, found from one that it leaves while it runs.
        std::string base;
        FolderUpdate::setStepHook([&](const std::string& step) {
            if (step != "write 0.dat") return;
            for (const std::string& e : entries(work.dir())) {
                if (e.find("-new-") != std::string::npos) base = e.substr(0, e.rfind("new-"));
            }
        });
        {
            FolderUpdate update(dst);
            update.add("0.dat", "new 0");
            update.commit();
        }
        FolderUpdate::setStepHook({});
        ASSERT_FALSE(base.empty());
        EXPECT_LT(base.size() + 14, 256u);
        if (name == "Data") {
            EXPECT_EQ(base, ".Data.cenoskop-");
        }
        fs::create_directory(work.dir() / (base + "new-123"));
        writeText(work.dir() / (base + "new-123") / "0.dat", "half new");
        fs::create_directory(work.dir() / (base + "old-456"));
        writeText(work.dir() / (base + "old-456") / "0.dat", "old old");
        for (const std::string& f : stale) writeText(dst / f, "half");
        {
            FolderUpdate update(dst);
            update.add("0.dat", "newer 0");
            update.commit();
        }
        EXPECT_EQ(entries(work.dir()), parentBefore);
        EXPECT_EQ(entries(dst), (std::vector<std::string>{".notes.new-x", "0.dat", "extra.txt"}));
        EXPECT_EQ(readWholeFile(dst / "0.dat"), "newer 0");
    }
    // A file replaced on its own (a PDF of a long name) leaves its temporary short too.
    TempIssue work;
    const fs::path pdf = work.dir() / (std::string(245, 'P') + ".pdf");
    replaceFile(
        pdf, [](const fs::path& t) { writeText(t, "%PDF-1.4\n%%EOF\n"); }, isWholePdf);
    EXPECT_TRUE(isWholePdf(pdf));
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", pdf.filename().string()}));
}

// The old folder is removed at the end: a shell standing in it, or below it, would be left in a
// deleted folder, so such a destination is refused before anything is written.
TEST(FolderUpdate, TheCurrentFolderOrOneHoldingItIsRefused) {
    Update u;
    const fs::path was = fs::current_path();
    struct Back {
        fs::path to;
        ~Back() { fs::current_path(to); }
    } back{was};
    for (const fs::path& here : {u.dst, u.dst / "extra"}) {
        SCOPED_TRACE(here.string());
        fs::current_path(here);
        for (const fs::path& named : {u.dst, fs::path("."), fs::path(u.dst.string() + "/")}) {
            try {
                FolderUpdate update(named);
                ADD_FAILURE() << "no error for " << named;
            } catch (const FileWriteError& e) {
                EXPECT_EQ(std::string(e.what()),
                          (named == "." ? here : u.dst).string() +
                              ": cannot be updated while it is the current folder or holds it "
                              "(the old folder is removed at the end); run the command from "
                              "another folder");
            }
        }
    }
    fs::current_path(u.work.dir());
    u.run();
    EXPECT_EQ(contentsOf(u.dst), Update::newContents());
}

// Folders that cannot be updated are named with a reason a person can act on.
TEST(FolderUpdate, AFolderThatCannotBeUpdatedIsNamedWithTheReason) {
    TempIssue work;
    const fs::path loop = work.dir() / "loop";
    fs::create_symlink("loop", loop);
    const fs::path file = work.dir() / "file";
    writeText(file, "x");
    const struct {
        const char* name;
        fs::path folder;
        std::string message;
    } cases[] = {
        // Before: ": cannot be created: Invalid filename", the folder not named.
        {"a link to itself", loop, loop.string() + ": cannot be updated: a loop of symbolic links"},
        {"below a file", file / "Data",
         (file / "Data").string() + ": cannot be created: Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FolderUpdate update(c.folder);
            ADD_FAILURE() << "no error";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "file", "loop"}));
}

// Run as root over a user's folder, an update leaves the folder, its sub-folders and its files
// to their owner and group, with their permissions (set-group-ID included).
TEST(FolderUpdate, TheOwnerOfTheFolderAndItsEntriesIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to another owner";
    Update u;
    const uid_t user = 4321;
    const gid_t group = 4322;
    for (const fs::path& p : {u.dst, u.dst / "extra", u.dst / "extra" / "x", u.dst / "0.DAT"}) {
        ASSERT_EQ(::lchown(p.c_str(), user, group), 0);
    }
    ASSERT_EQ(::chmod(u.dst.c_str(), 02775), 0);
    u.run();
    for (const fs::path& p :
         {u.dst, u.dst / "extra", u.dst / "extra" / "x", u.dst / "0.DAT", u.dst / "2.dat"}) {
        SCOPED_TRACE(p.string());
        struct stat st {};
        ASSERT_EQ(::lstat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, user);
        EXPECT_EQ(st.st_gid, group);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(u.dst.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02775u);
}
#endif

}  // namespace
}  // namespace cenoskop
