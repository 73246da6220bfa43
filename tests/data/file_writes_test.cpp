// Files replaced all or nothing: a writer that fails, a result that is not whole, or a target
// that is no regular file leave the target as it was and nothing beside it.
#include "data/file_writes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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
    FolderUpdate refused(dst);
    refused.add("a", "new a");
    refused.add("b", "new b");
    refused.add("c", "new c");
    try {
        refused.commit();
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.what(),
                  (dst / "c").string() + ": cannot be replaced, it is not a regular file");
    }
    EXPECT_EQ(readWholeFile(dst / "a"), "old a");
    EXPECT_EQ(readWholeFile(dst / "b"), "old b");
    EXPECT_EQ(entries(dst), (std::vector<std::string>{"a", "b", "c"}));

    // A new folder two levels down, created for the update and gone again when it fails (here
    // on a name whose folder does not exist).
    const fs::path deep = work.dir() / "new" / "deeper";
    FolderUpdate failing(deep);
    failing.add("x", "x");
    failing.add("no such folder/y", "y");
    EXPECT_THROW(failing.commit(), FileWriteError);
    EXPECT_FALSE(fs::exists(work.dir() / "new"));
    FolderUpdate created(deep);
    created.add("x", "1");
    created.add("y", "2");
    created.commit();
    EXPECT_EQ(entries(deep), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(readWholeFile(deep / "y"), "2");
}

}  // namespace
}  // namespace cenoskop
