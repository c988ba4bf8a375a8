#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; beyond the range they give the largest or smallest span.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero, so every one of them is negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
};

// A date and time of day: ticks of 100 ns since 0001-01-01 00:00:00, and a kind.
// Comparisons and differences look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside 0001-01-01 ... 9999-12-31 are clamped into it.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          kind_(kind) {}
    // A date that doesn't exist (2023-02-29, hour 24, ...) logs a warning and gives 0001-01-01.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    static constexpr DateTime SpecifyKind(DateTime date, DateTimeKind kind) { return DateTime(date.ticks_, kind); }
    // The device clock (DeviceClock), so tests can set them.
    static DateTime UtcNow();
    static DateTime Now();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 Sunday ... 6 Saturday
    constexpr int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results beyond the range are clamped into it.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // The 64-bit date value: ticks in bits 0-61, bit 62 set for UTC, bit 63 set for local. A local
    // date is stored as its UTC ticks and comes back in the device's time zone, so the same
    // instant survives a change of zone; such values are negative.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t value);

    // An unspecified date is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Whole milliseconds from 1970-01-01 00:00 to the date (truncated toward zero), kind ignored.
int64_t ToEpochMilliseconds(DateTime date);
DateTime FromEpochMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Unspecified);

// The device's wall clock and time zone. Real by default: the system clock, and the C library's
// zone (TZ is looked at again on every call). Tests fix either.
class DeviceClock {
public:
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local

    // Local time minus UTC: now, at a UTC instant, and for a local wall-clock time. A wall-clock
    // time that happens twice when clocks go back takes the standard-time offset; one skipped
    // when they go forward takes the offset from before the change.
    static TimeSpan UtcOffset();
    static TimeSpan UtcOffsetAt(DateTime utc);
    static TimeSpan UtcOffsetForLocal(DateTime local);

    // Test hooks. SetUtcNow stops the clock at a time; SetUtcNowSource asks a function (a test
    // world's virtual clock); Advance moves whichever clock is in use; SetUtcOffset fixes the
    // zone to one offset without daylight saving. ResetToReal undoes all of them.
    static void SetUtcNow(DateTime utc);
    static void SetUtcNowSource(std::function<DateTime()> source);
    static void Advance(TimeSpan span);
    static void SetUtcOffset(TimeSpan offset);
    static void ResetToReal();
};

}  // namespace eng
