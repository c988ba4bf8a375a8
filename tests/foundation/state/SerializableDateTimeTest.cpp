/*
 * Checks how dates survive in the save state: SerializableDateTime packs a date and its kind into
 * one 64-bit number, and that number is what goes into the JSON. The first tests fix the bit
 * layout and the round trip, including a change of time zone between writing and reading. The
 * later ones cover two users of such dates, the booster's end time and the first-use date, and
 * depend on the clock that the tests control.
 */
#include <gtest/gtest.h>

#include "foundation/state/SaveState_ActiveBooster.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SerializableDateTime.h"
#include "platform/io/Json.h"
#include "tests/foundation/state/StateTestWorld.h"

using eng::DateTime;
using eng::DateTimeKind;
using eng::DeviceClock;
using eng::TimeSpan;

class SerializableDateTimeTest : public StateTestWorld {};

TEST_F(SerializableDateTimeTest, UtcDateIsItsTicksWithBit62) {
    const DateTime newYear(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(newYear.Ticks(), 638396640000000000);
    SerializableDateTime saved(newYear);
    // The top two bits hold the kind and the rest the ticks. UTC sets bit 62: 638396640000000000 +
    // 4611686018427387904 = 5250082658427387904. Saved games contain such numbers, so the layout
    // must not change.
    EXPECT_EQ(saved.dateTimeLong, 5250082658427387904);
    EXPECT_EQ(eng::json::ToJson(saved), R"({"dateTimeLong":5250082658427387904})");

    SerializableDateTime back;
    ASSERT_TRUE(eng::json::FromJson(back, R"({"dateTimeLong":5250082658427387904})"));
    EXPECT_EQ(back.Get(), newYear);
    EXPECT_EQ(back.Get().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.ToString(), "2024-01-01 00:00:00 : 5250082658427387904");
}

TEST_F(SerializableDateTimeTest, NewOneHoldsDateZeroUnspecified) {
    SerializableDateTime fresh;
    EXPECT_EQ(fresh.Get().Ticks(), 0);
    EXPECT_EQ(fresh.Get().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(eng::json::ToJson(fresh), R"({"dateTimeLong":0})");
}

TEST_F(SerializableDateTimeTest, LocalDateRoundTripsAsTheSameInstantAcrossTimeZones) {
    DeviceClock::SetUtcOffset(TimeSpan(2, 0, 0));
    const DateTime localNoon(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);  // 10:00 UTC
    SaveState_GameVars state;
    state.progress.firstUseDateTime.Set(localNoon);
    const std::string text = state.ToJson();
    // A local date sets the top bit, which is the sign bit, so the stored number is negative. Code
    // that reads it must not take a negative value for an empty or broken date.
    EXPECT_LT(state.progress.firstUseDateTime.dateTimeLong, 0);

    DeviceClock::SetUtcOffset(TimeSpan(-5, 0, 0));
    SaveState_GameVars back;
    ASSERT_TRUE(back.FromJson(text));
    const DateTime read = back.progress.firstUseDateTime.Get();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.Hour(), 5);  // 10:00 UTC seen from UTC-5
    // Only the ticks are compared, so the kind of the date built here plays no part.
    EXPECT_EQ(read.ToUniversalTime().Ticks(), DateTime(2024, 7, 1, 10, 0, 0).Ticks());
}

TEST_F(SerializableDateTimeTest, BoosterPastItsEndTurnsInactive) {
    SaveState_ActiveBooster booster;
    booster.isActive = true;
    booster.startTime.Set(DateTime::Now() - TimeSpan(0, 10, 0));
    // The span is 1 day, 2 hours, 3 minutes and 4 seconds, printed with two digits for each part.
    // A clock running on between this line and the next would already cost a second.
    booster.endTime.Set(DateTime::Now() + TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(booster.GetTimeRemainingString(), "01:02:03:04");
    booster.UpdateActive();
    EXPECT_TRUE(booster.isActive);

    // Passing the end does not change the flag by itself; isActive stays true until UpdateActive
    // compares the end with the present time.
    booster.endTime.Set(DateTime::Now() - TimeSpan(0, 0, 1));
    booster.UpdateActive();
    EXPECT_FALSE(booster.isActive);
    EXPECT_EQ(booster.GetTimeRemainingString(), "Inactive");
}

TEST_F(SerializableDateTimeTest, ProgressInitKeepsTheFirstDate) {
    SaveState_Progress progress;
    progress.Init();
    ASSERT_TRUE(progress.firstTimeSetupHasBeenDone);
    const DateTime first = progress.firstUseDateTime.Get();
    EXPECT_EQ(first, GameVars::GetServerDateTimeNow());
    RunSeconds(5);
    EXPECT_EQ(progress.GetFirstUseDate(), first);
}
