/*
 * Checks how eng::json writes records as text and reads them back. A type lists its fields with
 * RECORD, or brings its own WriteJson and ReadJson, and the structs here cover the field kinds,
 * namespaces, private fields and hooks. Reading works over an existing record: fields the text
 * leaves out or gives in a wrong type keep their values, and text that isn't an object changes
 * nothing. Many tests compare whole records through their ToJson text, so an unexpected change in
 * another field shows up as well. The rest deal with exact numbers, infinities and the nesting
 * limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"

using eng::json::FromJson;
using eng::json::ToJson;

// Records at global scope, as the game's own are.
enum class Colour { Red = 0, Green = 5, Blue = 9 };

// The defaults 1 and 2 differ from zero and from each other, so a test can tell a field left at
// its default from one zeroed or swapped.
struct Point {
    int x = 1;
    int y = 2;
    RECORD(Point, x, y)
};

// Holds one field for each kind the reader and writer must handle. Most defaults are not zero, so
// a field that was wrongly reset is noticed; the three holders at the end of the plain fields
// start out empty.
struct Sample {
    int a = 10;
    Point b;
    std::string c = "keep";
    bool d = true;
    float e = 0.5f;
    double f = 2.5;
    int64_t big = 0;
    uint32_t count = 3;
    Colour colour = Colour::Green;
    std::vector<Point> points{{5, 5}, {6, 6}};
    std::vector<int> numbers{1, 2, 3};
    std::array<bool, 3> flags{true, false, true};
    std::optional<Point> maybe;
    std::shared_ptr<Point> shared;
    std::unique_ptr<Point> owned;
    std::map<std::string, int> counts{{"a", 1}};
    RECORD(Sample, a, b, c, d, e, f, big, count, colour, points, numbers, flags, maybe, shared, owned, counts)
};

namespace outside {
// Declared after the struct, in another namespace.
struct Tag {
    int id = 0;
};
RECORD(Tag, id)

struct Pair {
    std::string key = "k";
    // std::vector<bool> packs its elements and gives out proxies instead of bool references, so it
    // is a case that the list of ints in Sample does not cover.
    std::vector<bool> bits{true};
    Tag tag;
};
RECORD(Pair, key, bits, tag)

// Private fields need the declaration inside, in a public section.
class Secret {
public:
    int Value() const { return value_; }
    RECORD(Secret, value_)

private:
    // The key in the text is the member's name as it stands, with the underscore: {"value_":4}.
    int value_ = 4;
};
}  // namespace outside

namespace {

// Reads over a fresh default record. The expectation is only that the text was accepted as a
// record; single fields of a wrong type don't make the read fail.
Sample Read(const std::string& text) {
    Sample s;
    EXPECT_TRUE(FromJson(s, text)) << text;
    return s;
}

TEST(Json, DefaultRecordTextHasEveryFieldInDeclarationOrder) {
    // An enum is written as its number, Green as 5. Empty holders are written as a default Point
    // and not as null, so the text alone doesn't tell an empty holder from one with default
    // values.
    EXPECT_EQ(ToJson(Sample{}),
              R"({"a":10,"b":{"x":1,"y":2},"c":"keep","d":true,"e":0.5,"f":2.5,"big":0,"count":3,"colour":5,)"
              R"("points":[{"x":5,"y":5},{"x":6,"y":6}],"numbers":[1,2,3],"flags":[true,false,true],)"
              R"("maybe":{"x":1,"y":2},"shared":{"x":1,"y":2},"owned":{"x":1,"y":2},"counts":{"a":1}})");
}

// Each case reads a text over a default record; the result must equal a default record with
// exactly the listed change, which also shows that every other field kept its value.
TEST(Json, ReadingOverARecordChangesOnlyWhatTheTextHolds) {
    struct Case {
        const char* text;
        std::function<void(Sample&)> change;
    };
    // Keys match by exact case, so "A" leaves a alone, and unknown keys are skipped. Integer and
    // enum fields refuse numbers written with a fraction or an exponent, even 2.0 and 1e3, and
    // numbers out of range: 2147483648 is one past the largest int, -1 is below what a uint32_t
    // holds.
    const Case cases[] = {
        {R"({"b":{"x":2}})", [](Sample& s) { s.b.x = 2; }},
        {R"({})", [](Sample&) {}},
        {R"({"unknown":1,"b":{"z":[1]},"A":3})", [](Sample&) {}},
        // wrong JSON types keep the value
        {R"({"a":"11","c":7,"d":1,"e":"x","b":[1],"points":{},"colour":null,"maybe":5})", [](Sample&) {}},
        {R"({"a":1.5,"big":1e3,"count":-1,"colour":2.0})", [](Sample&) {}},
        {R"({"a":2147483648,"count":4294967296})", [](Sample&) {}},
        {R"({"a":-2147483648,"count":4294967295})",
         [](Sample& s) {
             // These are the last values that fit, next to the ones just refused: the lowest int
             // and the highest uint32_t.
             s.a = std::numeric_limits<int>::min();
             s.count = 4294967295u;
         }},
        // floats take any number
        {R"({"e":3.5e38})", [](Sample&) {}},  // no float that far out
        {R"({"e":2,"f":-3})",
         [](Sample& s) {
             s.e = 2;
             s.f = -3;
         }},
        {R"({"colour":9})", [](Sample& s) { s.colour = Colour::Blue; }},
        // lists are replaced whole; each element starts from its defaults
        {R"({"points":[{"y":7},{}]})",
         [](Sample& s) {
             // {"y":7} becomes {1, 7}: x comes from Point's own default and not from the {5, 5}
             // that stood at that index before.
             s.points = {{1, 7}, {1, 2}};
         }},
        {R"({"points":[]})", [](Sample& s) { s.points.clear(); }},
        {R"({"numbers":[4,"x",6]})",
         [](Sample& s) {
             // The "x" can't be read as an int, so its element stays at the 0 it started from,
             // neither dropped nor set to the old 2. The list keeps its three places.
             s.numbers = {4, 0, 6};
         }},
        {R"({"flags":[false]})",
         [](Sample& s) {
             // A fixed array can't shrink, so places the text doesn't reach are reset: the last
             // flag was true and becomes false.
             s.flags = {false, false, false};
         }},
        {R"({"flags":[false,true,false,true]})",
         [](Sample& s) {
             // The fourth element has no place in an array of three and is ignored.
             s.flags = {false, true, false};
         }},
        {R"({"counts":{"z":2}})",
         [](Sample& s) {
             // Maps are replaced like lists: the default entry "a" is gone, not merged with "z".
             s.counts = {{"z", 2}};
         }},
        // an empty holder is filled from its defaults, then read
        {R"({"maybe":{"y":8},"shared":{},"owned":{"x":3}})",
         [](Sample& s) {
             // The text gives only y, so x is Point's default 1. The empty object for shared
             // likewise creates a Point with both defaults.
             s.maybe = Point{1, 8};
             s.shared = std::make_shared<Point>();
             s.owned = std::make_unique<Point>(Point{3, 2});
         }},
    };
    for (const auto& c : cases) {
        Sample expected;
        c.change(expected);
        // Sample has no comparison of its own, so the texts stand in for the records.
        EXPECT_EQ(ToJson(Read(c.text)), ToJson(expected)) << c.text;
    }
}

TEST(Json, AHolderThatHasARecordIsReadInPlace) {
    Sample s;
    s.shared = std::make_shared<Point>(Point{7, 7});
    // A second owner of the same Point: if reading made a new object, s.shared would no longer
    // equal it and other holders would miss the change. y stays 7 and does not go back to the
    // default 2, unlike in an empty holder.
    auto kept = s.shared;
    ASSERT_TRUE(FromJson(s, R"({"shared":{"x":3}})"));
    EXPECT_EQ(s.shared, kept);
    EXPECT_EQ(s.shared->x, 3);
    EXPECT_EQ(s.shared->y, 7);
}

TEST(Json, WrongTypedFieldIsLoggedByName) {
    // Earlier messages are cleared so that the match below can only come from this read.
    eng::Log::ClearRecent();
    Read(R"({"c":7})");
    EXPECT_TRUE(eng::Log::Contains("'c'"));
}

TEST(Json, TextThatIsNotARecordChangesNothing) {
    // Some of these start with a good "a":1 and break later. The field must still be 99
    // afterwards, so nothing may be stored until the whole text has parsed. The last four are
    // valid JSON, but not objects.
    for (const char* text :
         {"", "{", R"({"a":1,})", R"({"a":1} x)", R"({"a":1,"b":{"x":2})", "[1]", "null", "7", "\"a\""}) {
        Sample s;
        s.a = 99;
        const auto before = ToJson(s);
        eng::Log::ClearRecent();
        EXPECT_FALSE(FromJson(s, text)) << text;
        EXPECT_EQ(ToJson(s), before) << text;
        // Exactly one message for each bad text: not silent, and not repeated.
        EXPECT_EQ(eng::Log::Recent().size(), 1u) << text;
    }
}

TEST(Json, FloatsAreWrittenShortestAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;  // nullptr: only the round trip matters
    };
    // 16777217 is 2^24 + 1, which a float can't hold, so the literal itself is already 16777216.
    // The largest negative float and the smallest positive one mark the ends of the range.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {0.25f, "0.25"},
        {1e-7f, "1e-07"},
        {-3.4028235e38f, "-3.4028235e+38"},
        {16777217.0f, "16777216"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // its shortest text read as a double rounds to the neighbouring float
        {7.038531e-26f, nullptr},
    };
    for (const auto& c : cases) {
        eng::json::Value tree;
        eng::json::Write(tree, c.value);
        const auto text = eng::json::Dump(tree);
        if (c.text) { EXPECT_EQ(text, c.text); }
        float back = 0;
        auto parsed = eng::json::Parse(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_TRUE(eng::json::Read(*parsed, back)) << text;
        // Comparing the bytes asks for the very same float; a tolerance would let the neighbouring
        // one pass.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << text;
    }
}

TEST(Json, DoublesAreWrittenShortestAndReadBackExactly) {
    // 0.10000000149011612 is what 0.1f becomes as a double; it must not be shortened to 0.1, which
    // is another double. -2.5e-320 lies in the subnormal range, where fewer digits are kept.
    for (double value : {0.1, 1.0 / 3.0, 0.10000000149011612, 1e300, -2.5e-320}) {
        eng::json::Value tree;
        eng::json::Write(tree, value);
        double back = 0;
        ASSERT_TRUE(eng::json::Read(*eng::json::Parse(eng::json::Dump(tree)), back));
        EXPECT_EQ(back, value);
    }
    eng::json::Value tree;
    eng::json::Write(tree, 0.1);
    EXPECT_EQ(eng::json::Dump(tree), "0.1");
}

TEST(Json, SixtyFourBitIntegersKeepEveryDigit) {
    // 2^53 + 1 is the first integer a double can't hold.
    for (int64_t value : {int64_t{9007199254740993}, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min(), int64_t{-8587349873424551616}}) {
        // Had the number passed through a double on its way, 9007199254740993 would come back as
        // 9007199254740992.
        Sample s;
        s.big = value;
        Sample back;
        ASSERT_TRUE(FromJson(back, ToJson(s)));
        EXPECT_EQ(back.big, value);
    }
    EXPECT_EQ(Read(R"({"big":1234567890123456789})").big, 1234567890123456789);
    EXPECT_EQ(Read(R"({"big":9223372036854775808})").big, 0);  // one past the largest: kept
}

TEST(Json, FilledRecordRoundTrips) {
    Sample s;
    s.a = -1;
    s.b = {8, 9};
    // A tab and quotes need escaping in JSON, and é is more than one byte in UTF-8; all must come
    // back unchanged.
    s.c = "tab\t\"quote\" é";
    s.d = false;
    s.e = 0.3f;
    s.colour = Colour::Red;
    s.points = {{0, 0}};
    // The record read into starts with 1, 2, 3 here, so an empty list in the text has to clear it.
    // shared is left unset in s: it is written as a default Point, so back gains an object that s
    // lacks, and it is the texts that agree.
    s.numbers = {};
    s.maybe = Point{4, 4};
    s.owned = std::make_unique<Point>(Point{5, 6});
    s.counts = {{"x", 1}, {"y", 2}};
    const auto text = ToJson(s);
    Sample back;
    back.points.clear();
    ASSERT_TRUE(FromJson(back, text));
    EXPECT_EQ(ToJson(back), text);
}

TEST(Json, RecordsInOtherNamespacesAndWithPrivateFields) {
    outside::Pair pair;
    pair.bits = {false, true};
    EXPECT_EQ(ToJson(pair), R"({"key":"k","bits":[false,true],"tag":{"id":0}})");
    ASSERT_TRUE(FromJson(pair, R"({"tag":{"id":3}})"));
    EXPECT_EQ(pair.tag.id, 3);
    outside::Secret secret;
    EXPECT_EQ(ToJson(secret), R"({"value_":4})");
    ASSERT_TRUE(FromJson(secret, R"({"value_":6})"));
    EXPECT_EQ(secret.Value(), 6);
}

// A saved date of the kind the game keeps: the date lives in memory, its binary value is persisted.
struct SavedDate {
    // Only the number is listed in RECORD, so the date itself never enters the text. The write
    // hook fills the number from the date and the read hook rebuilds the date from it; the number
    // is out of step with the date in between.
    int64_t dateTimeLong = 0;
    eng::DateTime date;
    void OnBeforeWrite() { dateTimeLong = date.ToBinary(); }
    void OnAfterRead() { date = eng::DateTime::FromBinary(dateTimeLong); }
    RECORD(SavedDate, dateTimeLong)
};

struct Dates {
    SavedDate first;
    SavedDate second;
    RECORD(Dates, first, second)
};

TEST(Json, HooksRunAroundWritingAndReading) {
    // A fixed offset keeps the local date's binary value from depending on the machine's time
    // zone. The real clock is put back at the end so that later tests don't inherit it.
    eng::DeviceClock::SetUtcOffset(eng::TimeSpan(2, 0, 0));
    Dates dates;
    dates.first.date = eng::DateTime(2024, 7, 1, 12, 0, 0, eng::DateTimeKind::Local);
    const int64_t binary = dates.first.date.ToBinary();
    // A local date has a negative binary value, so the text must carry the sign and all the digits
    // for the kind to survive.
    ASSERT_LT(binary, 0);
    const auto text = ToJson(dates);
    EXPECT_EQ(text, R"({"first":{"dateTimeLong":)" + std::to_string(binary) + R"(},"second":{"dateTimeLong":0}})");
    EXPECT_EQ(dates.first.dateTimeLong, 0);  // the hook ran on a copy

    Dates back;
    // Five ticks stand for a date already in memory. Were the read hook run for second although
    // the text lacks it, dateTimeLong, still 0, would overwrite the date.
    back.second.date = eng::DateTime(5);
    ASSERT_TRUE(FromJson(back, R"({"first":{"dateTimeLong":)" + std::to_string(binary) + "}}"));
    EXPECT_EQ(back.first.date, dates.first.date);
    EXPECT_EQ(back.first.date.Kind(), eng::DateTimeKind::Local);
    EXPECT_EQ(back.second.date.Ticks(), 5);  // not in the text, so not read and its hook not run
    eng::DeviceClock::ResetToReal();
}

// A type with its own form in the tree: a version written as "major.minor".
struct Version {
    int major = 1;
    int minor = 0;
    // Writes a plain string, so a Version shows up as "1.0" and not as an object with two keys.
    void WriteJson(eng::json::Value& j) const { j = std::to_string(major) + "." + std::to_string(minor); }
    // Parses into locals and stores only when both numbers were found, so a refused text leaves
    // the old version whole: "2.3" gives 2 and 3, while "bad" matches nothing and returns false.
    bool ReadJson(const eng::json::Value& j) {
        if (!j.is_string()) return false;
        int a = 0, b = 0;
        if (std::sscanf(j.get_ref<const std::string&>().c_str(), "%d.%d", &a, &b) != 2) return false;
        major = a;
        minor = b;
        return true;
    }
};

struct Build {
    Version version;
    std::vector<Version> older;
    RECORD(Build, version, older)
};

TEST(Json, TypesCanTakeOverTheirOwnForm) {
    Build b;
    b.older = {{0, 9}};
    EXPECT_EQ(ToJson(b), R"({"version":"1.0","older":["0.9"]})");
    ASSERT_TRUE(FromJson(b, R"({"version":"2.3","older":[]})"));
    EXPECT_EQ(b.version.major, 2);
    EXPECT_EQ(b.version.minor, 3);
    // The record as a whole is still read: a type that refuses its value counts like a field of a
    // wrong type, and the version stays 2.3.
    ASSERT_TRUE(FromJson(b, R"({"version":"bad"})"));
    EXPECT_EQ(b.version.major, 2);
}

TEST(Json, RecordsGoInsideLargerTrees) {
    eng::json::Value message;
    message["id"] = 3;
    // Write fills any spot in a tree, so a record can sit inside a message put together by hand.
    eng::json::Write(message["payload"], Point{4, 5});
    EXPECT_EQ(eng::json::Dump(message), R"({"id":3,"payload":{"x":4,"y":5}})");

    Point p;
    EXPECT_TRUE(eng::json::Read(message["payload"], p));
    EXPECT_EQ(p.x, 4);
    // The id is the number 3, not an object, so Read returns false and the Point keeps the 4 and 5
    // read before.
    EXPECT_FALSE(eng::json::Read(message["id"], p));
    EXPECT_EQ(p.y, 5);
}

// Seventy fields in one RECORD. Only the last has a default other than zero, so a list cut short
// or out of order is seen at its end.
struct Wide {
    int f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;
    int f10 = 0, f11 = 0, f12 = 0, f13 = 0, f14 = 0, f15 = 0, f16 = 0, f17 = 0, f18 = 0, f19 = 0;
    int f20 = 0, f21 = 0, f22 = 0, f23 = 0, f24 = 0, f25 = 0, f26 = 0, f27 = 0, f28 = 0, f29 = 0;
    int f30 = 0, f31 = 0, f32 = 0, f33 = 0, f34 = 0, f35 = 0, f36 = 0, f37 = 0, f38 = 0, f39 = 0;
    int f40 = 0, f41 = 0, f42 = 0, f43 = 0, f44 = 0, f45 = 0, f46 = 0, f47 = 0, f48 = 0, f49 = 0;
    int f50 = 0, f51 = 0, f52 = 0, f53 = 0, f54 = 0, f55 = 0, f56 = 0, f57 = 0, f58 = 0, f59 = 0;
    int f60 = 0, f61 = 0, f62 = 0, f63 = 0, f64 = 0, f65 = 0, f66 = 0, f67 = 0, f68 = 0, f69 = 70;
    RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
           f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43,
           f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65,
           f66, f67, f68, f69)
};

TEST(Json, RecordsMayHaveManyFields) {
    auto tree = eng::json::Parse(ToJson(Wide{}));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->size(), 70u);
    EXPECT_EQ(tree->items().begin().key(), "f0");
    // The last member must be f69 with its 70; together with the size and the first key this shows
    // that none was lost.
    EXPECT_EQ(tree->back(), 70);
}

}  // namespace

namespace {

// Builds an object with a list nested the given number of times, then one more key. Nested(2)
// gives {"a":[[]],"b":0}, which is three levels deep, counting the object.
std::string Nested(int levels, const std::string& inner = "") {
    return "{\"a\":" + std::string(static_cast<size_t>(levels), '[') + inner +
           std::string(static_cast<size_t>(levels), ']') + ",\"b\":0}";
}

}  // namespace

TEST(Json, NestingBeyondTheLimitIsUnreadableBeforeATreeIsBuilt) {
    eng::Log::ClearRecent();
    // A deep list under one key, then a further key: without the limit this overflows the stack.
    const std::string deep = Nested(100000);
    EXPECT_FALSE(eng::json::Parse(deep));
    EXPECT_TRUE(eng::Log::Contains("nests deeper than"));
    // Both tree types have to refuse the text, the library's own and the one records use.
    EXPECT_TRUE(eng::json::ParseOrDiscarded<nlohmann::json>(deep).is_discarded());
    EXPECT_TRUE(eng::json::ParseOrDiscarded<eng::json::Value>(deep).is_discarded());
    Sample s;
    s.a = 5;
    EXPECT_FALSE(FromJson(s, deep));
    EXPECT_EQ(s.a, 5);

    // The outer object is one level: exactly at the limit still reads.
    const auto atLimit = eng::json::Parse(Nested(eng::json::kMaxNesting - 1));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ((*atLimit)["b"], 0);
    // With kMaxNesting lists inside the object there are kMaxNesting + 1 levels, the first depth
    // to be refused.
    EXPECT_FALSE(eng::json::Parse(Nested(eng::json::kMaxNesting)));
}

TEST(Json, BracketsInsideStringsAreNotNesting) {
    const std::string brackets(5000, '[');
    // The escaped quote between the two runs does not end the string. A depth count that took it
    // for the end would see the second 5000 brackets as real nesting.
    const std::string text = "{\"a\":\"" + brackets + "\\\"" + brackets + "\",\"b\":1}";
    const auto tree = eng::json::Parse(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["a"], brackets + "\"" + brackets);
    EXPECT_FALSE(eng::json::ParseOrDiscarded<nlohmann::json>(text).is_discarded());
}

namespace {
// The third field holds an ordinary number, to show that only values without a JSON number turn
// into text.
struct Ratios {
    float perGame = 0;
    double perCard = 0;
    float plain = 1.5f;
    RECORD(Ratios, perGame, perCard, plain)
};
}  // namespace

// A total divided by zero is an infinity or not-a-number, which JSON has no number for: it is
// written as a text and read back as the same value, never as null.
TEST(Json, InfinitiesAndNotANumberSurviveARoundTrip) {
    Ratios written;
    written.perGame = std::numeric_limits<float>::infinity();
    written.perCard = -std::numeric_limits<double>::infinity();
    const std::string text = eng::json::ToJson(written);
    EXPECT_EQ(text, R"({"perGame":"Infinity","perCard":"-Infinity","plain":1.5})");
    Ratios read;
    ASSERT_TRUE(eng::json::FromJson(read, text));
    EXPECT_EQ(read.perGame, std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.perCard, -std::numeric_limits<double>::infinity());

    written.perGame = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(eng::json::ToJson(written), R"({"perGame":"NaN","perCard":"-Infinity","plain":1.5})");
    ASSERT_TRUE(eng::json::FromJson(read, eng::json::ToJson(written)));
    // Not-a-number is unequal even to itself, so it needs isnan. The field held infinity before,
    // so the new value must have come from the text.
    EXPECT_TRUE(std::isnan(read.perGame));

    // Any other text in a number's place keeps the value, as a wrong type always does.
    Ratios kept;
    // "Inf" is close to "Infinity" but not the same text, so it is refused too. The read still
    // succeeds as a whole, and both fields keep their defaults.
    ASSERT_TRUE(eng::json::FromJson(kept, R"({"perGame":"lots","plain":"Inf"})"));
    EXPECT_EQ(kept.perGame, 0);
    EXPECT_EQ(kept.plain, 1.5f);
}
