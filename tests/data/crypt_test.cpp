#include "data/crypt.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"
#include "data/errors.h"

namespace cenoskop {
namespace {

std::string decipher(const std::string& stored) {
    std::string plain = "previous";
    UnCryptString(stored, plain);
    return plain;
}

TEST(UnCryptString, TagAloneGivesTheEmptyText) {
    EXPECT_EQ(decipher(cp(u8"ЦС60")), "");
}

TEST(UnCryptString, RaisesWithoutTheExactTag) {
    const std::string cases[] = {"",
                                 cp(u8"Ц"),
                                 cp(u8"ЦС"),
                                 cp(u8"ЦС6"),
                                 cp(u8"цс60"),
                                 cp(u8"Цс60abc"),
                                 "CC60abc" /* Latin look-alikes */,
                                 cp(u8"ЦС61x")};
    for (const auto& stored : cases) {
        SCOPED_TRACE(toUtf8(stored));
        try {
            decipher(stored);
            ADD_FAILURE() << "no error";
        } catch (const ECryptError& e) {
            EXPECT_STREQ(e.what(), "UnCryptString failed");
        }
    }
}

TEST(UnCryptString, AlternatesTheKeysByPositionInTheBody) {
    // A body of equal bytes: odd positions use the odd key, even ones the even key.
    for (size_t n : {1u, 2u, 3u, 7u, 8u}) {
        const std::string stored = DataLineTag() + std::string(n, '\0');
        const std::string plain = decipher(stored);
        ASSERT_EQ(plain.size(), n);
        for (size_t p = 1; p <= n; ++p) {
            EXPECT_EQ(static_cast<unsigned char>(plain[p - 1]), p % 2 ? kOddKey : kEvenKey) << p;
        }
    }
}

TEST(UnCryptString, AStoredLineOfTheSampleReadsAsItsPlainText) {
    // The line "35#Богдан#" of the sample's Data/0.dat as it is stored: the keys pinned by
    // bytes rather than by the constants the code uses.
    const std::string stored = "\xD6\xD1\x36\x30\xA3\xA0\xB3\x54\x7E\x76\x74\x75\x7D\xB6";
    const std::string plain = cp(u8"35#Богдан#");
    EXPECT_EQ(decipher(stored), plain);
    std::string inPlace = stored;
    UnCryptInPlace(inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace.substr(DataLineTag().size()), plain);
    EXPECT_EQ(CryptString(plain), stored);
}

TEST(UnCryptString, RoundTripsEveryByteWithoutTheTag) {
    std::string plain;
    for (int b = 0; b < 256; ++b) plain += static_cast<char>(b);
    const std::string stored = CryptString(plain);
    EXPECT_EQ(stored.substr(0, 4), DataLineTag());
    EXPECT_EQ(decipher(stored), plain);
    EXPECT_EQ(decipher(CryptString(cp(u8"12#Ауди#"))), cp(u8"12#Ауди#"));
}

TEST(UnCryptString, KeysNeverProduceLineBreaksForOrdinaryText) {
    // Only the rare Serbian letters (and the unassigned byte) are forbidden at some positions.
    const std::string forbidden = cp(u8"ЉљЌќЏџ") + "\x98";
    for (int b = 0; b < 256; ++b) {
        for (size_t p : {1u, 2u}) {
            const bool bad = cipherForbidsPlainByte(static_cast<unsigned char>(b), p);
            if (bad) {
                EXPECT_NE(forbidden.find(static_cast<char>(b)), std::string::npos) << b;
            }
        }
    }
}

}  // namespace
}  // namespace cenoskop
