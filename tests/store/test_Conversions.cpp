// Decimal text conversions with 32-bit results, replace-all, the safe cut and
// the millisecond clock.
#include "store/Conversions.h"

#include <gtest/gtest.h>
#include <sys/time.h>

// Digits are read in base ten after optional white space and a sign, and reading stops at the
// first other character, so "0x1F" gives 0 and the zero byte inside "5\09" ends that number at 5.
// A minus sign negates modulo 2^32, which turns "-4294967295" into 1. A magnitude above 4294967295
// clamps before the sign matters, so "-4294967296" gives the maximum too.
TEST(Conversions, Ss2ulReadsLikeA32BitStrtoul) {
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0u},
        {"abc", 0u},
        {"-", 0u},
        {"0x1F", 0u},
        {"12G", 12u},
        {"  +12", 12u},
        {"\t\n\v\f\r 7 8", 7u},
        {"007", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},            // out of range clamps
        {"99999999999999999999999", 4294967295u},
        {"-1", 4294967295u},                    // negated in the unsigned type
        {"-4294967295", 1u},
        {"-4294967296", 4294967295u},
        {std::string("5\0" "9", 3), 5u},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ss2ul(text), value) << '"' << text << '"';
    }
}

// The signed reader clamps at both ends instead of wrapping: "2147483648" is one too large and
// stays at 2147483647, and "-2147483649" stays at INT32_MIN.
TEST(Conversions, Ss2lReadsLikeA32BitStrtol) {
    const std::pair<std::string, int32_t> cases[] = {
        {"", 0},
        {"x1", 0},
        {"-5", -5},
        {" -0", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-2147483649", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"12G", 12},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ss2l(text), value) << '"' << text << '"';
    }
}

TEST(Conversions, NumbersToText) {
    EXPECT_EQ(ul2ss(0), "0");
    EXPECT_EQ(ul2ss(4294967295u), "4294967295");
    EXPECT_EQ(l2ss(-5), "-5");
    EXPECT_EQ(l2ss(INT32_MIN), "-2147483648");
    EXPECT_EQ(ss2ul(ul2ss(120 + 50)), 170u);
}

// The scan goes left to right and resumes behind the inserted text, so "aXbX" with X replaced by
// XX ends after two replacements. Matches do not overlap: in "aaa" the first two letters become b
// and the third stays. A null or empty search text changes nothing, while a null replacement
// deletes the matches.
TEST(Conversions, SsReplaceNeverSearchesInsertedText) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* out;
    };
    const Case cases[] = {
        {"aXbX", "X", "XX", "aXXbXX"},
        {"aaa", "aa", "b", "ba"},
        {"%s wins %s", "%s", "Peta", "Peta wins Peta"},
        {"abc", "", "z", "abc"},
        {"abc", nullptr, "z", "abc"},
        {"a-b-c", "-", nullptr, "abc"},
        {"abc", "d", "e", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ssReplace(c.text, c.from, c.to), c.out) << c.text;
    }
}

// The cut takes what is there: "20150" has one character from index 4 on, so asking for two gives
// "0". A start beyond the end gives empty text, where std::string::substr would throw.
TEST(Conversions, SsCutNeverReadsPastTheEnd) {
    EXPECT_EQ(ssCut("20150321", 4, 2), "03");
    EXPECT_EQ(ssCut("20150", 4, 2), "0");
    EXPECT_EQ(ssCut("2015", 4, 2), "");
    EXPECT_EQ(ssCut("", 100, 2), "");
}

TEST(Conversions, MillisecondNowIsTheWallClockModulo32Bits) {
    auto reference = [] {
        timeval tv{};
        gettimeofday(&tv, nullptr);
        // The seconds are widened to 64 bits before the multiplication, and the cast then keeps
        // the low 32 bits.
        return static_cast<uint32_t>(uint64_t(tv.tv_sec) * 1000u + uint64_t(tv.tv_usec) / 1000u);
    };
    const uint32_t before = reference();
    const uint32_t now = millisecondNow();
    // The second reading closes the bracket around the tested call. A value earlier than the first
    // reading would turn into a huge unsigned difference and fail.
    const uint32_t after = reference();
    // Unsigned differences stay right across the 2^32 wrap.
    EXPECT_LE(uint32_t(now - before), uint32_t(after - before));
}
