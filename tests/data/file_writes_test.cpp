// Files replaced all or nothing: a writer that fails, a result that is not whole, or a target
// that is no regular file leave the target as it was and nothing beside it.
#include "data/file_writes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "data/errors.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::TempIssue;

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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

// A folder's whole contents: each entry's relative name with its bytes (a folder's as "/").
using Contents = std::map<std::string, std::string>;
Contents contentsOf(const fs::path& folder) {
    Contents c;
    if (!fs::exists(folder)) return c;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // Joined with '/' on every system (MinGW's generic_string keeps the backslashes).
        std::string name;
        for (const fs::path& part : fs::relative(e.path(), folder))
            name += (name.empty() ? "" : "/") + part.string();
        c[name] = e.is_directory() ? "/" : readWholeFile(e.path());
    }
    return c;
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

}  // namespace
}  // namespace cenoskop
