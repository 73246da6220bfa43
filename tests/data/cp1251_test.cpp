/*
 * Tests the cp1251 conversions and case functions against the system's iconv and against fixed
 * examples. iconvToUtf8 opens a new iconv descriptor for each byte. The byte loop compares toUtf8
 * with that result and checks that fromUtf8 converts it back. An empty result stands for the
 * unassigned byte, which toUtf8 must render as U+FFFD. The other tests check that fromUtf8 gives
 * no value for text the code page lacks, that upperCase covers Latin and Cyrillic, and that
 * upperCaseAscii changes Latin letters only.
 */
#include "data/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace cenoskop {
namespace {

// What the system's iconv makes of one cp1251 byte, or "" when it has no character for it.
std::string iconvToUtf8(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "?iconv unavailable";
    char in[1] = {static_cast<char>(byte)};
    // One cp1251 byte becomes at most three UTF-8 bytes, so eight is enough.
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    // iconv returns (size_t)-1 when it cannot convert the byte; the empty string then marks it
    // unassigned.
    if (r == static_cast<size_t>(-1)) return "";
    // The length written is what outLeft lost, for example 8 - 6 = 2 for a Cyrillic letter.
    return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteConvertsAsIconvDoesAndBack) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string expected = iconvToUtf8(static_cast<unsigned char>(b));
        if (expected.empty()) {
            // The one unassigned byte.
            EXPECT_EQ(b, 0x98);
            // These bytes are the UTF-8 form of U+FFFD, the replacement character.
            EXPECT_EQ(toUtf8(byte), "\xEF\xBF\xBD");
            continue;
        }
        EXPECT_EQ(toUtf8(byte), expected);
        EXPECT_EQ(fromUtf8(expected), byte);
    }
}

TEST(Cp1251, RejectsWhatTheCodePageLacksAndBrokenUtf8) {
    // Beyond é and 中, the list holds a lone invalid byte, a cut-off lead byte, an encoded
    // surrogate and an overlong encoding.
    for (const char* text : {"\xE4\xB8\xAD" /* 中 */, "\xC3\xA9" /* é */, "\xFF", "\xD0",
                             "\xED\xA0\x80", "\xC0\xAF"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(fromUtf8(text).has_value());
    }
    EXPECT_EQ(fromUtf8("\xE2\x80\xA6"), std::string("\x85"));  // … is 0x85
}

TEST(Cp1251, UpperCasesEveryLatinAndCyrillicLetter) {
    struct Case {
        const char8_t* lower;
        const char8_t* upper;
    };
    const Case cases[] = {
        {u8"abcdefghijklmnopqrstuvwxyz", u8"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {u8"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {u8"іїєґў", u8"ІЇЄҐЎ"},
        {u8"ђѓљњќћџјѕ", u8"ЂЃЉЊЌЋЏЈЅ"},
        {u8"0123456789 #.,-«»…№", u8"0123456789 #.,-«»…№"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(cp(c.lower)));
        EXPECT_EQ(upperCase(cp(c.lower)), cp(c.upper));
        // Upper-casing text that is already upper case must leave it unchanged.
        EXPECT_EQ(upperCase(cp(c.upper)), cp(c.upper));  // already upper stays
    }
}

TEST(Cp1251, AsciiUpperCaseLeavesCyrillicAlone) {
    EXPECT_EQ(upperCaseAscii(cp(u8"abs гур")), cp(u8"ABS гур"));
}

TEST(Cp1251, LatinNeverMatchesLookalikeCyrillic) {
    // A Latin B typed in a filter does not match a name beginning with the Cyrillic В.
    EXPECT_FALSE(beginsWith(upperCase(cp(u8"Волга")), upperCase("b")));
    EXPECT_TRUE(beginsWith(upperCase(cp(u8"Волга")), upperCase(cp(u8"во"))));
}

}  // namespace
}  // namespace cenoskop
