// The loaders' quick ways of reading, deciphering, cutting and matching give exactly what the
// plain rules give: every length, every byte value, every position of a "#".
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

// A small deterministic generator, so that a failure repeats.
struct Generator {
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    }
    std::string bytes(size_t length, std::string_view palette) {
        std::string s;
        for (size_t i = 0; i < length; ++i) s += palette[next() % palette.size()];
        return s;
    }
};

// The rule itself: the text before each "#" is a field; the text after the last one is dropped.
std::vector<std::string> ruleFields(std::string_view plain) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '#') {
            fields.emplace_back(plain.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

void expectRowsAsTheRuleCutsThem(const Table& table, const std::vector<std::string>& lines) {
    ASSERT_EQ(table.rowCount(), static_cast<int>(lines.size()));
    for (size_t r = 0; r < lines.size(); ++r) {
        SCOPED_TRACE("line " + std::to_string(r) + ": " + lines[r]);
        const std::vector<std::string> fields = ruleFields(lines[r]);
        ASSERT_EQ(table.fieldCount(static_cast<int>(r)), static_cast<int>(fields.size()));
        for (size_t c = 0; c < fields.size(); ++c) {
            EXPECT_EQ(table.cell(static_cast<int>(r), static_cast<int>(c)), fields[c]);
        }
        EXPECT_EQ(table.cell(static_cast<int>(r), static_cast<int>(fields.size())), "");
    }
}

TEST(TableCutting, EveryPositionOfAHashAmongLookalikeBytes) {
    // "#" is 0x23; 0xA3 differs from it only in the top bit, 0x22 and 0x24 are its neighbours,
    // 0x00 and 0x80 are what the scan turns "#" into.
    const std::string palette("##a\x22\x24\xA3\xA3\x00\x80\xFF\x7F\x03\x63\xC0\xDC", 15);
    Generator g{1};
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) lines.push_back(g.bytes(g.next() % 45, palette));
    // Runs of "#" only, and one long line of many short fields.
    for (size_t n = 0; n <= 20; ++n) lines.emplace_back(n, '#');
    std::string many;
    for (int f = 0; f < 300; ++f) many += std::string(f % 7, 'x') + "#";
    lines.push_back(many + "tail");

    Table table;
    for (const std::string& line : lines) table.appendLine(line);
    expectRowsAsTheRuleCutsThem(table, lines);
}

TEST(TableCutting, ParseDataFileCutsCp1251TextAsTheRuleDoes) {
    const std::string palette = cp(u8"#Ёё ЦСцс60азАЗaz.,-&:;") + std::string("\xA3\x98", 2);
    Generator g{7};
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
        lines.push_back(g.bytes(g.next() % 70, palette));
        bytes += CryptString(lines.back()) + (i % 2 == 0 ? "\r\n" : "\n");
    }
    expectRowsAsTheRuleCutsThem(parseDataFile(bytes, kCompShape), lines);

    // The same bytes read from a file, deciphered where they lie.
    testing::TempIssue issue;
    issue.writeRaw("Data/3.dat", bytes);
    DataStore store;
    store.folder = issue.dir();
    expectRowsAsTheRuleCutsThem(loadDataFile(store, kCompShape), lines);
}

// Deciphering by the position rule, one byte at a time.
std::string ruleDecipher(const std::string& stored) {
    std::string plain;
    for (size_t p = 1; p + 4 <= stored.size(); ++p) {
        const unsigned char key = p % 2 == 1 ? kOddKey : kEvenKey;
        plain += static_cast<char>(static_cast<unsigned char>(stored[p + 3]) ^ key);
    }
    return plain;
}

TEST(Decipherment, EveryLengthAndByteAsThePositionRuleGives) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    Generator g{3};
    for (size_t length = 0; length <= 70; ++length) {
        SCOPED_TRACE("body of " + std::to_string(length) + " bytes");
        const std::string stored = DataLineTag() + g.bytes(length, everyByte);
        std::string viaLine = "left over", viaString = "left over";
        UnCryptLine(stored, viaLine);
        UnCryptString(stored, viaString);
        std::string inPlace = stored;
        UnCryptInPlace(inPlace.data(), inPlace.size());
        EXPECT_EQ(viaLine, ruleDecipher(stored));
        EXPECT_EQ(viaString, viaLine);
        EXPECT_EQ(inPlace, DataLineTag() + viaLine);
    }
}

TEST(Decipherment, UntaggedLinesRaiseTheSameErrorAfterTheResize) {
    const std::string tag = DataLineTag();
    const struct {
        const char* name;
        std::string stored;
        size_t plainSize;
    } cases[] = {
        {"empty", "", 0},
        {"three tag bytes", tag.substr(0, 3), 0},
        {"lower-case tag letter", std::string("\xF6", 1) + tag.substr(1) + "abc", 3},
        {"tag not at the start", "x" + tag + "abcdef", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string plain = "something";
        try {
            UnCryptLine(c.stored, plain);
            ADD_FAILURE() << "no error";
        } catch (const ECryptError& e) {
            EXPECT_STREQ(e.what(), "UnCryptString failed");
        }
        EXPECT_EQ(plain.size(), c.plainSize);
        std::string inPlace = c.stored;
        EXPECT_THROW(UnCryptInPlace(inPlace.data(), inPlace.size()), ECryptError);
    }
}

TEST(PrefixMatching, UpperBeginsWithAgreesWithUpperCasingTheWholeText) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string text{static_cast<char>(a), static_cast<char>(b)};
            const std::string prefixes[] = {
                "",
                upperCase(text.substr(0, 1)),
                upperCase(text),
                text.substr(0, 1),
                text,
                upperCase(text) + "A",
                std::string(1, static_cast<char>(b)),
            };
            for (const std::string& prefix : prefixes) {
                ASSERT_EQ(upperBeginsWith(text, prefix), beginsWith(upperCase(text), prefix))
                    << "bytes " << a << " " << b << ", prefix of " << prefix.size();
            }
        }
    }
}

// The make list by the rule: a make passes when its upper-cased name begins with the make
// filter and, with a model filter, some model of its code has an upper-cased name that begins
// with it.
std::vector<std::string> ruleMakes(const std::vector<std::pair<std::string, std::string>>& makes,
                                   const Table& models, const std::string& makeFilter,
                                   const std::string& modelFilter) {
    std::vector<std::string> listed;
    for (const auto& [code, name] : makes) {
        if (!makeFilter.empty() && !beginsWith(upperCase(name), makeFilter)) continue;
        bool hasModel = modelFilter.empty();
        for (int r = 0; r < models.rowCount() && !hasModel; ++r) {
            hasModel =
                models.cell(r, 0) == code && beginsWith(upperCase(models.cell(r, 2)), modelFilter);
        }
        if (hasModel) listed.push_back(code + " " + name);
    }
    return listed;
}

TEST(PrefixMatching, MakeListWithFiltersAsTheRuleGives) {
    const std::string letters = cp(u8"aAbBвВгГ1 ");
    Generator g{11};
    std::vector<std::pair<std::string, std::string>> makes;
    std::string makeFile;
    for (int m = 0; m < 12; ++m) {
        // Codes 1 to 12, and a code of one make that is the start of another's ("1", "10").
        makes.emplace_back(std::to_string(m + 1), g.bytes(1 + g.next() % 4, letters));
        makeFile += CryptString(makes.back().first + "#" + makes.back().second + "#") + "\r\n";
    }
    Table models;
    std::vector<std::string> modelLines;
    for (int r = 0; r < 400; ++r) {
        // Codes 0 to 13: some makes have no models, some models no listed make.
        const std::string line = std::to_string(g.next() % 14) + "#" + std::to_string(r) + "#" +
                                 g.bytes(g.next() % 4, letters) + "#";
        models.appendLine(line);
    }
    for (int round = 0; round < 300; ++round) {
        const std::string makeFilter = upperCase(g.bytes(g.next() % 3, letters));
        const std::string modelFilter = upperCase(g.bytes(g.next() % 3, letters));
        SCOPED_TRACE("filters \"" + makeFilter + "\" and \"" + modelFilter + "\"");
        const Table listed = filterMakes(makeFile, models, makeFilter, modelFilter);
        std::vector<std::string> got;
        for (int r = 0; r < listed.rowCount(); ++r) {
            got.push_back(std::string(listed.cell(r, 0)) + " " + std::string(listed.cell(r, 1)));
        }
        ASSERT_EQ(got, ruleMakes(makes, models, makeFilter, modelFilter));
    }
}

TEST(FileReading, EverySizeReadsWhole) {
    testing::TempIssue work;
    Generator g{5};
    const size_t sizes[] = {0, 1, 4095, 4096, 65535, 65536, 65537, 131072, 300001};
    for (size_t size : sizes) {
        SCOPED_TRACE(std::to_string(size) + " bytes");
        std::string bytes;
        for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(g.next());
        const fs::path path = work.dir() / ("file" + std::to_string(size));
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(readWholeFile(path), bytes);
    }
}

TEST(FileReading, NothingIsReadPastTheSizeTheFileHadWhenOpened) {
    // A file of /proc claims a size of 0 however much it yields: it reads as empty, as a file
    // that grows while it is read is read only as far as it was.
    std::ifstream in("/proc/self/maps", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string yields((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    ASSERT_FALSE(yields.empty());
    EXPECT_EQ(readWholeFile("/proc/self/maps"), "");

    testing::TempIssue work;
    const fs::path path = work.dir() / "growing";
    std::ofstream(path, std::ios::binary) << "before";
    ReadOnlyFile file(path);
    std::ofstream(path, std::ios::binary | std::ios::app) << " and after";
    EXPECT_EQ(file.size(), 6u);
    EXPECT_EQ(file.readAll(), "before");
}

}  // namespace
}  // namespace cenoskop
