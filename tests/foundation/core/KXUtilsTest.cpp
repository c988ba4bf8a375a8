/*
 * Pins down the number, text and time helpers of KXUtils with tables of inputs and exact results,
 * with weight on the edges: crossed bounds, integer limits, empty ranges, null texts and digit
 * runs too long for an integer. The helpers are called directly and without a test world. State
 * shows up in two places: searchReplaceResult, which each SearchReplace call rewrites, and the
 * recent log, which is cleared before messages are counted. Several helpers change their argument
 * in place and are then checked through that variable.
 */
#include <climits>

#include "foundation/core/KXUtils.h"
#include "tests/support/TestWorld.h"

namespace {
enum class Fruit { Apple = 0, Pear = 3 };
// The parameter carries only the type, so that the overload can be chosen by enum. It stands in
// the namespace of Fruit because argument-dependent lookup searches there.
constexpr auto KXEnumNames(Fruit) {
    return std::to_array<KXEnumName<Fruit>>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}});
}
}  // namespace

TEST(KXUtilsNumbers, LimitAppliesTheLowerBoundFirst) {
    // The arguments are low, high, value. With crossed bounds the upper one wins: 4 is raised to 5
    // and then cut to 3.
    EXPECT_EQ(KXUtils::Limit(5, 3, 4), 3);
    EXPECT_FLOAT_EQ(KXUtils::Limit(5.0f, 3.0f, 4.0f), 3.0f);
    EXPECT_EQ(KXUtils::Limit(0, 10, -1), 0);
    EXPECT_EQ(KXUtils::Limit(0, 10, 11), 10);
    int i = 42;
    KXUtils::LimitInt(0, 10, i);
    EXPECT_EQ(i, 10);
    float f = -2;
    KXUtils::LimitFloat(-1, 1, f);
    EXPECT_EQ(f, -1);
}

// A remainder whose sign differs from the modulus is moved by one modulus: 6 % -4 is 2, and 2 - 4
// = -2. INT_MIN % -1 is undefined in C++ because the quotient does not fit in an int, so that row
// must be answered without the plain operation.
TEST(KXUtilsNumbers, ModTakesTheSignOfTheModulus) {
    const struct {
        int value, mod, expected;
    } cases[] = {
        {-1, 5, 4}, {6, -4, -2}, {7, 3, 1}, {-7, -3, -1}, {-10, 5, 0}, {INT_MIN, -1, 0}, {INT_MAX, INT_MAX - 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(KXUtils::Mod(c.value, c.mod), c.expected) << c.value << " mod " << c.mod;
    EXPECT_FLOAT_EQ(KXUtils::Mod(-1.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(KXUtils::Mod(2.5f, -2.0f), -1.5f);
}

TEST(KXUtilsNumbers, ScaleToMapsLinearlyWithoutClamping) {
    // The arguments are output from, output to, input from, input to, value. Here 0.5 + (1 - 0.5)
    // x 2 = 1.5, past the output end; the PreLimit form first cuts the input 2 to 1 and so stops
    // at 1.
    EXPECT_FLOAT_EQ(KXUtils::ScaleTo(0.5f, 1, 0, 1, 2), 1.5f);
    EXPECT_FLOAT_EQ(KXUtils::ScaleToPreLimit(0.5f, 1, 0, 1, 2), 1.0f);
    EXPECT_FLOAT_EQ(KXUtils::ScaleToPreLimit(0.5f, 1, 0, 1, -3), 0.5f);
    EXPECT_FLOAT_EQ(KXUtils::ScaleTo(10, 20, 0, 4, 1), 12.5f);
    // An input range of zero width would divide by zero; the output start is returned instead, and
    // ScaleToUnit likewise gives 0.
    EXPECT_FLOAT_EQ(KXUtils::ScaleTo(7, 20, 3, 3, 100), 7.0f);
    EXPECT_FLOAT_EQ(KXUtils::ScaleToUnit(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(KXUtils::ScaleToUnit(2, 6, 5), 0.75f);
    // The distance is squared and ignores y: 3 x 3 + 4 x 4 = 25.
    EXPECT_FLOAT_EQ(KXUtils::Dist2XZ({1, 100, 2}, {4, -5, 6}), 25.0f);
}

// The step follows the distance left: 10 while at least 10 remain, then 1. The call that reaches
// the target still returns true, which is why 25 is in the list; only a call that starts on the
// target returns false.
TEST(KXUtilsNumbers, IntIncrementerCountsUpInShrinkingSteps) {
    int v = 0;
    std::vector<int> seen;
    while (KXUtils::UpdateIntIncrementer(v, 25)) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 21, 22, 23, 24, 25}));
    EXPECT_FALSE(KXUtils::UpdateIntIncrementer(v, 25));

    v = 0;
    EXPECT_TRUE(KXUtils::UpdateIntIncrementer(v, 50000));
    EXPECT_EQ(v, 10000);
    v = 25;
    KXUtils::UpdateIntIncrementer(v, 0);
    EXPECT_EQ(v, 15);
    v = INT_MIN;  // no overflow on the widest distance
    // The distance here is 4294967295, yet the step stays at 10000, the same as for 50000 above.
    KXUtils::UpdateIntIncrementer(v, INT_MAX);
    EXPECT_EQ(v, INT_MIN + 10000);
}

// With less than 1 left the value is set to the target itself, so the last step goes from 25 to
// exactly 25.5 and the loop ends. Counting down works the same way: 2000 towards 0 takes 1000.
TEST(KXUtilsNumbers, FloatIncrementerLandsOnTheTarget) {
    float v = 0;
    std::vector<float> seen;
    while (KXUtils::UpdateFloatIncrementer(v, 25.5f)) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<float>{10, 20, 21, 22, 23, 24, 25, 25.5f}));
    v = 2000;
    KXUtils::UpdateFloatIncrementer(v, 0);
    EXPECT_EQ(v, 1000);
}

TEST(KXUtilsNumbers, ColoursAndHex) {
    // The bytes are red, green, blue, alpha from the top: FF, 80 = 128, 00, 40 = 64.
    EXPECT_EQ(KXUtils::UintHexRGBAToColor(0xFF800040u), (eng::Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}));
    EXPECT_EQ(KXUtils::ColorToHex(1.0f), "FF");
    // 0.5 x 255 = 127.5 is cut to 127, which is 7F; rounding would give 80.
    EXPECT_EQ(KXUtils::ColorToHex(0.5f), "7F");
    EXPECT_EQ(KXUtils::ColorToHex(0.0f), "00");
    EXPECT_EQ(KXUtils::IntToHexChar(11), 'B');
    EXPECT_EQ(KXUtils::PercentString(1, 3), "33.3%");
    EXPECT_EQ(KXUtils::PercentString(1, 1), "100.0%");
}

// Places count from zero, so 0 is the first and 20 the twenty-first. 10, 11 and 12 stand for
// eleventh to thirteenth and take "th" in spite of their last digit. GetCardinalString adds the
// one itself: 21 reads "22nd".
TEST(KXUtilsTexts, PlacePostfixes) {
    const std::pair<int, const char*> cases[] = {{0, "st"},  {1, "nd"},  {2, "rd"},  {3, "th"},   {10, "th"},
                                                 {11, "th"}, {12, "th"}, {20, "st"}, {21, "nd"},  {22, "rd"},
                                                 {42, "rd"}, {49, "th"}, {60, "th"}, {100, "th"}, {-5, "st"}};
    for (const auto& [place, postfix] : cases) EXPECT_EQ(KXUtils::GetPlacePostfixString(place), postfix) << place;
    EXPECT_EQ(KXUtils::GetCardinalString(21), "22nd");
    EXPECT_EQ(KXUtils::GetCardinalString(0), "1st");
    EXPECT_EQ(KXUtils::GetCardinalString(10), "11th");
}

TEST(KXUtilsTexts, SecondsAsDaysHoursMinutesSeconds) {
    // 93784 = 86400 + 2 x 3600 + 3 x 60 + 4. The day part appears only when there is a whole day,
    // and fractions of a second are dropped.
    EXPECT_EQ(KXUtils::Seconds_ToString_DHMS(93784.0f), "01:02:03:04");
    EXPECT_EQ(KXUtils::Seconds_ToString_DHMS(59.0f), "00:00:59");
    EXPECT_EQ(KXUtils::Seconds_ToString_DHMS(59.9f), "00:00:59");
    EXPECT_EQ(KXUtils::Seconds_ToString_DHMS(3600.0f * 49), "02:01:00:00");
}

// Tenths are cut, not rounded: 9.99 reads "0:09.9", so a clock does not show a time that has not
// been reached. A format value outside the enum appends nothing. The leading ">" proves that the
// text is appended and not replaced.
TEST(KXUtilsTexts, FloatTimeTexts) {
    const struct {
        float time;
        KXUtils::TimeStringFormat format;
        const char* expected;
    } cases[] = {{12.34f, KXUtils::TimeStringFormat::Format_0_0, "12.3"},
                 {0.0f, KXUtils::TimeStringFormat::Format_0_0, "0.0"},
                 {75.5f, KXUtils::TimeStringFormat::Format_0_00_0, "1:15.5"},
                 {65.2f, KXUtils::TimeStringFormat::Format_0_00_0, "1:05.2"},
                 {9.99f, KXUtils::TimeStringFormat::Format_0_00_0, "0:09.9"},
                 {5.0f, static_cast<KXUtils::TimeStringFormat>(7), ""}};
    for (const auto& c : cases) {
        std::string builder = ">";
        KXUtils::AppendFloatToTimeString(builder, c.time, c.format);
        EXPECT_EQ(builder, std::string(">") + c.expected) << c.time;
    }
}

// Digit runs compare by value and letters without regard to case, since 'B' would otherwise come
// before 'a'. The last row has runs of 20 and 21 digits, too long for a 64-bit integer, so they
// cannot be compared by converting them.
TEST(KXUtilsTexts, NaturalOrderCompare) {
    const struct {
        const char *x, *y;
        int sign;
    } cases[] = {{"a10", "a9", 1},
                 {"a", "a1", -1},
                 {"a2", "a10", -1},
                 {"pattern 7", "pattern 7", 0},
                 {"b", "a9", 1},
                 {"10", "9", 1},
                 {"a", "B", -1},
                 {"a007", "a7", 1},  // equal runs: the longer text last
                 {"x99999999999999999999", "x100000000000000000000", -1}};
    // Only the sign of the result is relied on, not its size.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases)
        EXPECT_EQ(sign(KXUtils::AlphanumericCompareStrings(std::string_view(c.x), std::string_view(c.y))), c.sign)
            << c.x << " vs " << c.y;
    std::string a = "a";
    // The pointer overload treats a null on either side as equal; NaturalComparer answers -1 for
    // the same case.
    EXPECT_EQ(KXUtils::AlphanumericCompareStrings(&a, nullptr), 0);
    EXPECT_EQ(KXUtils::AlphanumericCompareStrings(nullptr, &a), 0);
}

// Each rejected UTF-16 unit becomes one space, so an emoji, a surrogate pair, leaves two. U+0100
// is the first character past Latin-1. The literal with the stray byte is split because "\xFFb"
// would be read as a single longer hex escape.
TEST(KXUtilsTexts, SanitizeKeepsLatinOneAndBasicCyrillic) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\nc d", "a b c d"},
        {"caf\xC3\xA9!~", "caf\xC3\xA9!~"},                        // é stays
        {"\xC4\x80x", " x"},                                       // U+0100 goes
        {"\xD0\x81\xD1\x8F\xD1\x91", "\xD0\x81\xD1\x8F\xD1\x91"},  // Ё я ё stay (1025, 1103, 1105)
        {"\xD1\x92", " "},                                         // U+0452 (1106) goes
        {"\xF0\x9F\x98\x80", "  "},                                // an emoji is two text units
        {"a\xFF"
         "b",
         "a b"},  // a stray byte
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(KXUtils::SanitizeString(in), out) << in;
}

TEST(KXUtilsTexts, NumbersInTexts) {
    // The third argument is added to the number after the prefix: 7 + 3 = 10. Without a number
    // there the text comes back unchanged.
    EXPECT_EQ(KXUtils::ChangeNumberInString("Pattern_7", "Pattern_", 3), "Pattern_10");
    EXPECT_EQ(KXUtils::ChangeNumberInString("Pattern_x", "Pattern_", 3), "Pattern_x");
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("Level9"), "Level10");
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("Level"), "Level");
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("12"), "12");
    // The number has to follow text without digits: "12" and "a1b2" stay as they are. Leading
    // zeros are lost because the run is read as a number, and a run too long to read leaves the
    // text alone.
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("a1b2"), "a1b2");
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("Stamp 007"), "Stamp 8");
    EXPECT_EQ(KXUtils::IncrementNumberAtEndOfString("L99999999999999999999"), "L99999999999999999999");
}

// searchReplaceResult describes only the latest call, so a call that replaces nothing clears it.
TEST(KXUtilsTexts, SearchReplaceRemembersTheLastReplacement) {
    EXPECT_EQ(KXUtils::SearchReplace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(KXUtils::searchReplaceResult, "a-b-c->a+b+c");
    EXPECT_EQ(KXUtils::SearchReplace("abc", "-", "+"), "abc");
    EXPECT_EQ(KXUtils::searchReplaceResult, "");
}

TEST(KXUtilsTexts, UniqueItems) {
    const std::vector<std::string> texts{"b", "a", "b", "c", "a", "b"};
    // The list keeps the order of first appearance; the map counts each text and is sorted by key.
    EXPECT_EQ(KXUtils::CreateUniqueItemList(texts), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(KXUtils::GetUniqueItemDictionary(texts), (std::map<std::string, int>{{"a", 2}, {"b", 3}, {"c", 1}}));
}

TEST(KXUtilsTexts, StableHashOverTextUnits) {
    EXPECT_EQ(KXUtils::GetStableHashCode("abc"), 1099313834);
    // With no units to mix in, the start value is combined with itself times the multiplier. The
    // sum is unsigned so that it wraps at 32 bits before the cast.
    EXPECT_EQ(KXUtils::GetStableHashCode(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
    // The walk ends at a NUL unit.
    EXPECT_EQ(KXUtils::GetStableHashCode(std::string_view("abc\0def", 7)), 1099313834);
}

TEST(KXUtilsTexts, ParseEnumIgnoresCase) {
    EXPECT_EQ(KXUtils::ParseEnum<Fruit>("pear"), Fruit::Pear);
    EXPECT_EQ(KXUtils::ParseEnum<Fruit>("APPLE"), Fruit::Apple);
    // Cleared first, so the count covers only the message from the failed parse.
    eng::Log::ClearRecent();
    EXPECT_FALSE(KXUtils::ParseEnum<Fruit>("plum").has_value());
    EXPECT_EQ(eng::Log::Count("plum"), 1);
}

TEST(KXUtilsTime, SpansAsDaysHoursMinutesSeconds) {
    // TimeSpan reads four or five arguments from days down, but three as hours, minutes and
    // seconds.
    EXPECT_EQ(KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan(1, 2, 3, 4)), "01:02:03:04");
    EXPECT_EQ(KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan(0, 0, 59)), "00:00:59");
    EXPECT_EQ(KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan(12, 0, 0, 0, 999)), "12:00:00:00");
    // The sign stays on the part that carries it, here the seconds. The next row shows seconds
    // beyond the range of a TimeSpan being held at its largest value.
    EXPECT_EQ(KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan(0, 0, -5)), "00:00:-05");
    EXPECT_EQ(KXUtils::Seconds_ToString_DHMS(1e30f), KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan(INT64_MAX)));
}

// No time zone shift is applied: the value without a kind and the UTC one are both read as they
// stand. FromEpoch returns the Unspecified kind, and the round trip keeps the 123 milliseconds.
TEST(KXUtilsTime, EpochMilliseconds) {
    EXPECT_EQ(KXUtils::ToEpoch(eng::DateTime(1970, 1, 1, 0, 0, 1)), 1000);
    EXPECT_EQ(KXUtils::ToEpoch(eng::DateTime(2026, 10, 31, 0, 0, 0, eng::DateTimeKind::Utc)), 1793404800000);
    const eng::DateTime back = KXUtils::FromEpoch(1793404800123);
    EXPECT_EQ(back, eng::DateTime(2026, 10, 31, 0, 0, 0, 123));
    EXPECT_EQ(back.Kind(), eng::DateTimeKind::Unspecified);
    EXPECT_EQ(KXUtils::ToEpoch(back), 1793404800123);
}
