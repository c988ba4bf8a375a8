/*
 * Checks the random helpers by feeding exact draws through eng::Random::Script, or by seeding the
 * stream with InitState and comparing its state afterwards. The global stream is shared, so tests
 * that expect exact values set a script or a seed first. A script is consumed in order, so a
 * helper that took one draw too many would shift the results after it; the number of draws is
 * tested that way along with the values. KXSeededRandom has to repeat its sequence for the same
 * seed and leave the global stream untouched.
 */
#include <climits>

#include "foundation/core/KXRandom.h"
#include "foundation/core/KXSeededRandom.h"
#include "foundation/core/KXUtils.h"
#include "tests/support/TestWorld.h"

namespace {
class KXRandomTest : public TestWorld {};

struct BetweenIntCase {
    int a, b;
    float v;
    int expected;
};
}  // namespace

// The 0.99999 widens the span so that the upper bound can be reached. For 1..6 and a draw of 0.99,
// 5.99999 x 0.99 is about 5.94, which floors to 5, and adding 1 gives 6. The INT_MIN..INT_MAX rows
// cover a width that does not fit in an int.
TEST_F(KXRandomTest, RandBetweenIntFollowsTheSinglePrecisionFormula) {
    const BetweenIntCase cases[] = {
        {0, 2147483647, 1.0f, 2147483647},  // float(b) + 0.99999f overflows int: clamped, never converted
        {0, 2147483647, 0.0f, 0},
        {INT_MIN, INT_MAX, 1.0f, INT_MAX},
        {INT_MIN, INT_MAX, 0.0f, INT_MIN},
        {3, 3, 0.0f, 3},
        {3, 3, 0.5f, 3},
        {3, 3, 1.0f, 3},
        {0, 1, 1.0f, 1},
        {0, 1, 0.5f, 0},  // floor(1.99999 x 0.5) = 0
        {0, 1, 0.0f, 0},
        {-5, 5, 0.5f, 0},
        {1, 6, 0.99f, 6},
    };
    for (const auto& c : cases) {
        eng::Random::Script({c.v});
        EXPECT_EQ(KXRandom::RandBetweenInt(c.a, c.b), c.expected) << c.a << ".." << c.b << " v=" << c.v;
    }
    // In the Vector2Int overload x is the low bound and y the high one, both included.
    eng::Random::Script({1.0f});
    EXPECT_EQ(KXRandom::RandBetweenInt(eng::Vector2Int{2, 4}), 4);
}

TEST_F(KXRandomTest, RandBetweenIntStaysInRangeOnTheRealStream) {
    for (int i = 0; i < 2000; ++i) {
        int r = KXRandom::RandBetweenInt(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
    }
}

TEST_F(KXRandomTest, SimpleDrawsUseOneValueEach) {
    // One value per call, in call order: 0.5 is already true and 0.49 false, 2 + 4 x 0.25 = 3, 360
    // x 0.25 = 90, 0.75 negates twice, 10 + 10 x 0.6 = 16, and 0.2 keeps the sign.
    eng::Random::Script({0.5f, 0.49f, 0.25f, 0.25f, 0.75f, 0.75f, 0.6f, 0.2f});
    EXPECT_TRUE(KXRandom::RandBool());
    EXPECT_FALSE(KXRandom::RandBool());
    EXPECT_FLOAT_EQ(KXRandom::RandBetweenFloat(2, 6), 3.0f);
    EXPECT_FLOAT_EQ(KXRandom::RandCircleDegrees(), 90.0f);
    EXPECT_FLOAT_EQ(KXRandom::RandNegate(2.0f), -2.0f);
    int x = 3;
    KXRandom::RandNegate(&x);
    EXPECT_EQ(x, -3);
    EXPECT_FLOAT_EQ(KXRandom::RandBetweenFloat(eng::Vector2{10, 20}), 16.0f);
    EXPECT_EQ(KXRandom::RandNegate(7), 7);
}

TEST_F(KXRandomTest, RandColorAndCircleTakeDrawsInOrder) {
    // The first three draws are red, green and blue; alpha is 1 without a draw. The circle then
    // takes distance before angle, and the distance is linear in the draw: 0.5 x 4 = 2.
    eng::Random::Script({0.1f, 0.2f, 0.3f, 0.5f, 0.25f});
    EXPECT_EQ(KXRandom::RandColor(), (eng::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    eng::Vector3 p = KXRandom::RandInCircle(4.0f);  // d = 0.5, angle 90 degrees
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST_F(KXRandomTest, ListPicksAnswerEmptyValuesWithoutDrawing) {
    std::vector<int> empty;
    std::vector<eng::Color> noColors;
    // A draw of 1.0 picks the last item, so getting "c" further down proves that the four empty or
    // null calls left it in the script.
    eng::Random::Script({1.0f});
    EXPECT_EQ(KXRandom::RandIntInList(empty), 0);
    EXPECT_EQ(KXRandom::RandIntInList<int>(nullptr), 0);
    EXPECT_EQ(KXRandom::RandTInList(noColors), eng::Color::clear());
    EXPECT_EQ(KXRandom::RandTInList(empty), 0);
    // The scripted draw is still unused.
    std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(KXRandom::RandTInList(names), "c");
    eng::Random::Script({0.0f});
    EXPECT_EQ(KXRandom::RandIntInList(names), 0);
}

TEST_F(KXRandomTest, SeededStreamsRepeatAndLeaveTheGlobalStreamAlone) {
    eng::Random::InitState(777);
    std::vector<float> globalAlone;
    for (int i = 0; i < 6; ++i) globalAlone.push_back(eng::Random::value());

    eng::Random::InitState(777);
    // Built after InitState(777), so a constructor that disturbed the global stream would show up
    // in the comparison too.
    KXSeededRandom first(42);
    std::vector<int> firstSeq;
    std::vector<float> globalWithSeeded;
    for (int i = 0; i < 6; ++i) {
        firstSeq.push_back(first.RandBetweenInt(0, 1000000));
        globalWithSeeded.push_back(eng::Random::value());
    }
    EXPECT_EQ(globalWithSeeded, globalAlone);

    KXSeededRandom second(42);
    std::vector<int> secondSeq;
    for (int i = 0; i < 6; ++i) secondSeq.push_back(second.RandBetweenInt(0, 1000000));
    EXPECT_EQ(secondSeq, firstSeq);

    KXSeededRandom other(43);
    std::vector<int> otherSeq;
    for (int i = 0; i < 6; ++i) otherSeq.push_back(other.RandBetweenInt(0, 1000000));
    EXPECT_NE(otherSeq, firstSeq);
}

TEST_F(KXRandomTest, UnseededStreamLeavesTheGlobalStreamWhereItBegan) {
    eng::Random::InitState(99);
    const auto before = eng::Random::state();
    KXSeededRandom s;
    EXPECT_EQ(eng::Random::state(), before);
    s.RandBool();
    s.RandCircleDegrees();
    s.RandBetweenFloat(0, 1);
    EXPECT_EQ(eng::Random::state(), before);
}

TEST_F(KXRandomTest, FisherShuffleDrawsFromTheGlobalStream) {
    std::vector<char> list{'a', 'b', 'c'};
    eng::Random::Script({1.0f, 0.0f, 0.0f});
    KXUtils::ShuffleT_Fisher(list);  // r = 2 swaps 0 and 2, then 0, 0
    EXPECT_EQ(list, (std::vector<char>{'c', 'b', 'a'}));

    std::vector<char> one{'x'};
    // A list of one has nothing to swap, so 0.7 must still be the next value.
    eng::Random::Script({0.7f});
    KXUtils::ShuffleT_Fisher(one);
    EXPECT_FLOAT_EQ(eng::Random::value(), 0.7f);  // no draw taken
    eng::Random::ClearScript();

    std::vector<int> partial{1, 2, 3, 4, 5};
    // With a count of 2 only the first two places take part: r = 1 swaps 1 and 2, then r = 0
    // leaves the second place alone.
    eng::Random::Script({1.0f, 1.0f});
    KXUtils::ShuffleT_Fisher(partial, 2);
    EXPECT_EQ(partial, (std::vector<int>{2, 1, 3, 4, 5}));
}

// The unscripted shuffle steps a copy of the stream; it must take exactly RandBetweenInt's draws.
TEST_F(KXRandomTest, UnscriptedFisherShuffleTakesRandBetweenIntsDraws) {
    for (const auto& [size, count] : {std::pair{75, 75}, std::pair{15, 15}, std::pair{25, 7}, std::pair{2, 2}}) {
        std::vector<int> fast(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) fast[static_cast<size_t>(i)] = i;
        std::vector<int> slow = fast;
        // Both runs start from the same seed, so the order and the end state can be compared.
        eng::Random::InitState(4242 + size);
        KXUtils::ShuffleT_Fisher(fast, count);
        const auto after = eng::Random::state();
        eng::Random::InitState(4242 + size);
        // The reference loop asks for a number on its last turn too, where the range is 0..0.
        // Comparing the end states catches a shuffle that gets the order right with a different
        // number of draws.
        for (int index = 0; index < count; ++index) {
            const int r = KXRandom::RandBetweenInt(0, count - 1 - index);
            std::swap(slow[static_cast<size_t>(index + r)], slow[static_cast<size_t>(index)]);
        }
        EXPECT_EQ(fast, slow) << size << " " << count;
        EXPECT_EQ(after, eng::Random::state()) << size << " " << count;
    }
}

TEST_F(KXRandomTest, SeededShuffleRepeatsFromItsSeed) {
    std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> b = a;
    KXSeededRandom ra(5), rb(5);
    KXUtils::Shuffle(ra, a, 20);
    // A global draw between the two shuffles shows that the seeded result does not depend on that
    // stream.
    eng::Random::value();
    KXUtils::Shuffle(rb, b, 20);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(KXRandomTest, ClockTextsAndSeedsUseTheLocalNow) {
    eng::DeviceClock::SetUtcOffset(eng::TimeSpan(2, 0, 0));
    eng::DeviceClock::SetUtcNow(eng::DateTime(2026, 3, 5, 7, 8, 9, eng::DateTimeKind::Utc));
    // 5 March is day 31 + 28 + 5 = 64, and 07:08:09 UTC plus two hours is 9:08:09. The parts are
    // not padded with zeros.
    EXPECT_EQ(KXUtils::DateTimeNow_FileNameFriendlyString(), "2026_64_9_8_9");

    // The seed is the low 32 bits of the local tick count. The clock has to stand still between
    // this read and the one in NewSeed.
    const auto ticks = static_cast<uint64_t>(eng::DateTime::Now().Ticks());
    eng::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks)));
    const auto expected = eng::Random::state();
    // Moves the state away first, so the final check cannot pass on the state left over from the
    // expected run.
    eng::Random::InitState(1);
    KXRandom::NewSeed();
    EXPECT_EQ(eng::Random::state(), expected);
}
