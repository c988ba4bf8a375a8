/*
 * Checks dates, time spans and the device clock: calendar fields, arithmetic at the ends of the
 * range, conversion to epoch milliseconds and to a binary value, and local time. Tests that change
 * the clock or depend on the zone use a fixture that puts the real clock back, since those
 * settings are shared by the whole process. Where the zone matters, a guard object swaps the TZ
 * variable for the length of a block. Dates compare by ticks alone, so the tests check the kind
 * separately wherever it matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

namespace eng {
// Lives in namespace eng because the test library finds it through the argument's type. It prints
// the kind as well, which a comparison of two dates ignores.
void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.ToString() << " (kind " << static_cast<int>(d.Kind()) << ")";
}
void PrintTo(const TimeSpan& s, std::ostream* os) { *os << s.ToString(); }
}  // namespace eng

using eng::DateTime;
using eng::DateTimeKind;
using eng::DeviceClock;
using eng::TimeSpan;

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;

// Sets TZ for one test and puts back what was there.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid after setenv. The tzset call makes the C library take up the new zone.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // An unset TZ means the system's zone while an empty one does not, so a variable that
            // was not there has to be removed rather than set to an empty text.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

class DeviceClockTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a fixed time, offset or source cannot leak into the
    // next test.
    void TearDown() override { DeviceClock::ResetToReal(); }
};

TEST(DateTime, CalendarFieldsMatchTicks) {
    struct Case {
        int64_t ticks;
        // The day of the year counts from 1 and the day of the week from Sunday as 0, so Thursday
        // 1970-01-01 has 1 and 4.
        int year, month, day, hour, minute, second, dayOfYear, dayOfWeek;
    };
    // The day offsets count from 1 January: 31 + 28 = 59 days on is 29 February in 2000 but 1
    // March in 1900, and both are day 60 of their year.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 0, 1, 1},
        {DateTime::UnixEpochTicks, 1970, 1, 1, 0, 0, 0, 1, 4},
        {630822816000000000 + 59 * kTicksPerDay, 2000, 2, 29, 0, 0, 0, 60, 2},  // a leap day in a year divisible by 400
        {630822816000000000 + 365 * kTicksPerDay, 2000, 12, 31, 0, 0, 0, 366, 0},
        {599266080000000000 + 59 * kTicksPerDay, 1900, 3, 1, 0, 0, 0, 60, 4},  // 1900 has no leap day
        {638396639990000000, 2023, 12, 31, 23, 59, 59, 365, 0},
        {DateTime::MaxTicks, 9999, 12, 31, 23, 59, 59, 365, 5},
    };
    for (const auto& c : cases) {
        const DateTime d(c.ticks);
        SCOPED_TRACE(d.ToString());
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), c.hour);
        EXPECT_EQ(d.Minute(), c.minute);
        EXPECT_EQ(d.Second(), c.second);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek);
        // The constructor takes whole seconds, so the part below a second is cut from the expected
        // ticks; for MaxTicks that is 9,999,999 ticks.
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(),
                  c.ticks - c.ticks % TimeSpan::TicksPerSecond);
    }
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 30, 5).ToString(), "2024-07-01 12:30:05");
}

TEST(DateTime, DatesThatDoNotExistGiveTheFirstDayAndALogLine) {
    // Cleared first so that the count of 3 at the end comes from the three impossible dates below
    // and nothing earlier.
    eng::Log::ClearRecent();
    const DateTime d(2023, 2, 29, DateTimeKind::Utc);
    EXPECT_EQ(d.Ticks(), 0);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    // Hour 24 is refused, not carried over into the next day.
    EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0).Ticks(), 0);
    EXPECT_EQ(DateTime(0, 1, 1).Ticks(), 0);
    EXPECT_EQ(eng::Log::Count("is not a date"), 3);
}

TEST(DateTime, ArithmeticKeepsKindAndStaysInRange) {
    // Chosen to cross a leap day: one day on is 29 February 23:00, and two more hours give 1 March
    // 01:00.
    const DateTime start(2024, 2, 28, 23, 0, 0, DateTimeKind::Utc);
    const DateTime later = start + TimeSpan(1, 2, 0, 0);
    EXPECT_EQ(later.ToString(), "2024-03-01 01:00:00");
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - start, TimeSpan(1, 2, 0, 0));
    EXPECT_EQ(start - later, -TimeSpan(1, 2, 0, 0));
    // Half a second back is 22:59:59.5, so the millisecond part is 500 and not negative.
    EXPECT_EQ(start.AddSeconds(-0.5).Millisecond(), 500);
    EXPECT_EQ(start.Date().ToString(), "2024-02-28 00:00:00");
    EXPECT_EQ(start.TimeOfDay(), TimeSpan(23, 0, 0));
    // Going past either end stops at that end instead of wrapping round.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(0, 0, 1), DateTime::MinValue());
    EXPECT_LT(start, later);
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));  // ticks only
}

TEST(TimeSpan, ComponentsTotalsAndText) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    // 86400 + 7200 + 180 + 4 + 0.5 seconds.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784500.0);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    // Days and the fraction are left out of the text when they are zero.
    EXPECT_EQ(TimeSpan(0, 0, 59).ToString(), "00:00:59");

    // Each component carries the sign, while the text shows it once in front.
    const TimeSpan negative = -TimeSpan(0, 1, 30, 15);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Seconds(), -15);
    EXPECT_EQ(negative.ToString(), "-01:30:15");

    EXPECT_EQ(TimeSpan::FromSeconds(1.5), TimeSpan(15'000'000));
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005), TimeSpan(1));  // half a tick rounds away from zero
    // A double this large does not fit the tick count, so the result is held at the largest value.
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromMinutes(-2), -TimeSpan(0, 2, 0));
}

TEST(DateTime, EpochMilliseconds) {
    EXPECT_EQ(eng::ToEpochMilliseconds(DateTime(1970, 1, 1)), 0);
    EXPECT_EQ(eng::ToEpochMilliseconds(DateTime(2001, 9, 9, 1, 46, 40)), 1'000'000'000'000);
    // whole milliseconds, cut toward zero on both sides of 1970
    EXPECT_EQ(eng::ToEpochMilliseconds(DateTime(DateTime::UnixEpochTicks - 15'000)), -1);
    // 15'000 ticks are 1.5 ms, so the date before 1970 gives -1, where rounding down would give
    // -2.
    EXPECT_EQ(eng::ToEpochMilliseconds(DateTime(DateTime::UnixEpochTicks + 15'000)), 1);
    const DateTime d = eng::FromEpochMilliseconds(1'000'000'000'123);
    EXPECT_EQ(d.ToString(), "2001-09-09 01:46:40");
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    // Turning this many milliseconds into ticks would overflow, so the result is held at the last
    // date.
    EXPECT_EQ(eng::FromEpochMilliseconds(std::numeric_limits<int64_t>::max()).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, BinaryValueOfUnspecifiedAndUtcDates) {
    const DateTime unspecified(2024, 7, 1, 12, 0, 0);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    const DateTime utc = DateTime::SpecifyKind(unspecified, DateTimeKind::Utc);
    // The kind sits in the top two bits: none for unspecified, bit 62 for UTC. The ticks of the
    // last date are below 2^62, so the two never overlap.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (int64_t{1} << 62));
    for (const DateTime d : {unspecified, utc, DateTime::MinValue(), DateTime::MaxValue()}) {
        const DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
}

TEST_F(DeviceClockTest, LocalDateKeepsItsInstantAcrossTimeZones) {
    const DateTime utcInstant(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
    int64_t writtenInBerlin = 0;
    {
        // Each zone gets its own block, so the first guard has restored TZ before the second one
        // sets it.
        TimeZone zone("Europe/Berlin");
        const DateTime local = utcInstant.ToLocalTime();
        EXPECT_EQ(local.ToString(), "2024-07-01 12:00:00");
        // A local date is stored as its UTC instant with the top bit as the local mark, which
        // makes the number negative. Noon in Berlin is therefore kept as 10:00 and reads back as
        // 10:00 local time under UTC.
        writtenInBerlin = local.ToBinary();
        EXPECT_LT(writtenInBerlin, 0);
        const DateTime back = DateTime::FromBinary(writtenInBerlin);
        EXPECT_EQ(back, local);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    {
        TimeZone zone("UTC");
        const DateTime back = DateTime::FromBinary(writtenInBerlin);
        EXPECT_EQ(back.ToString(), "2024-07-01 10:00:00");
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
        EXPECT_EQ(back.ToUniversalTime(), utcInstant);
        EXPECT_EQ(back.ToBinary(), writtenInBerlin);
    }
}

TEST_F(DeviceClockTest, OffsetsFollowTheZoneAndItsDaylightSaving) {
    TimeZone zone("Europe/Berlin");
    EXPECT_EQ(DeviceClock::UtcOffsetAt(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(1, 0, 0));
    EXPECT_EQ(DeviceClock::UtcOffsetAt(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(2, 0, 0));

    // 02:30 happens twice on 2024-10-27 and not at all on 2024-03-31.
    const DateTime twice(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);
    // The standard offset of one hour decides for the repeated time; the summer offset would give
    // 00:30.
    EXPECT_EQ(twice.ToUniversalTime().ToString(), "2024-10-27 01:30:00");
    const DateTime skipped(2024, 3, 31, 2, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(skipped.ToUniversalTime().ToString(), "2024-03-31 01:30:00");
    // The skipped time is also taken with one hour and becomes 01:30 UTC. Summer time is already
    // in force at that instant, so reading it back adds two hours and gives 03:30, not the 02:30
    // that went in.
    EXPECT_EQ(DateTime::FromBinary(skipped.ToBinary()).ToString(), "2024-03-31 03:30:00");

    // Local midnight of the first day is 23:06:32 of the day before in UTC (Berlin's old mean
    // time, +0:53:28), which the binary value has to carry.
    const DateTime first(1, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(DeviceClock::UtcOffsetForLocal(first), TimeSpan(0, 53, 28));
    // The UTC instant lies before tick 0, so the lower 62 bits hold a negative number. Its sign
    // must not spill into bit 62, or the result here would be 3.
    EXPECT_EQ(static_cast<uint64_t>(first.ToBinary()) >> 62, 2u);  // the local bit alone
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
}

TEST_F(DeviceClockTest, FixedClockAndOffset) {
    const DateTime t(2030, 5, 6, 7, 8, 9, DateTimeKind::Unspecified);
    // The date is given with no kind, yet the clock hands it out as UTC.
    DeviceClock::SetUtcNow(t);
    // Both parts are negative, which makes the offset -5:30 and turns 07:08:09 into 01:38:09.
    DeviceClock::SetUtcOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(DeviceClock::UtcNow(), t);
    EXPECT_EQ(DeviceClock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().ToString(), "2030-05-06 01:38:09");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DeviceClock::UtcOffset(), TimeSpan(-5, -30, 0));

    DeviceClock::Advance(TimeSpan(0, 0, 90));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2030-05-06 07:09:39");

    // A fixed offset decides the binary value of local dates too.
    const DateTime local(2030, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // Taking away an offset of -5:30 moves local midnight forward to 05:30 UTC.
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).ToUniversalTime().ToString(), "2030-01-01 05:30:00");
}

TEST_F(DeviceClockTest, SourceClockAndReset) {
    DateTime virtualNow(2025, 1, 1, DateTimeKind::Utc);
    // The source is asked at each reading and sees the variable by reference, so the 20 seconds
    // added below show up without another call to the clock.
    DeviceClock::SetUtcNowSource([&] { return virtualNow; });
    virtualNow += TimeSpan(0, 0, 20);
    EXPECT_EQ(DeviceClock::UtcNow(), virtualNow);
    // The advance is added on top of the source and leaves the source's own value alone.
    DeviceClock::Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DeviceClock::UtcNow() - virtualNow, TimeSpan(1, 0, 0));

    DeviceClock::ResetToReal();
    // The real time is unknown to the test, so only a lower bound can be checked.
    EXPECT_GE(DeviceClock::UtcNow().Year(), 2024);
}

}  // namespace
