/*
 * Keeps dates as a count of 100 ns ticks from 0001-01-01 and converts them to and from calendar
 * fields, a packed 64-bit form, epoch milliseconds and local time. DaysBefore and ToCivil do the
 * calendar arithmetic in opposite directions. The current time and the zone offset both come from
 * one process-wide clock state, which may follow the system, stand still or ask a function, with a
 * skew on top and an optional fixed offset. That state has no lock, so callers must not change it
 * while another thread reads it.
 */
#include "platform/io/DateTime.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>

#include "platform/engine/Log.h"

namespace eng {
namespace {

// The first row is for common years, the second for leap years. Entry m - 1 is the number of days
// before month m and entry m the number up to its end, so December needs the thirteenth entry.
// February in a leap year is 60 - 31 = 29 days.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
// 400 years hold 97 leap days, 100 years 24 and 4 years one. The last century of each 400 years is
// a day longer than the others, which is why ToCivil has to correct its quotients.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

// In the packed form the top two bits tell the kind and the lower 62 hold the ticks, which is
// ample for the year 9999.
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = kUtcBit - 1;

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Takes off whole blocks of 400, 100, 4 and 1 years until n is the zero-based day in the year. The
// ticks must not be negative; the time of day is dropped.
Civil ToCivil(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // Day 146096 is 0400-12-31, yet it divides into four centuries. Held at 3, it leaves 36524
    // days, then 24 four-year blocks and 1460 days, then 3 years and day 365: year 300 + 96 + 3 +
    // 1 = 400.
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;

    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    // The year must be known before the row can be chosen: day 59 is March 1 in a common year but
    // February 29 in a leap year. The last entry exceeds any n, so the search stops by December.
    const auto& table = kDaysBeforeMonth[DateTime::IsLeapYear(c.year) ? 1 : 0];
    c.month = 1;
    while (n >= table[c.month]) ++c.month;
    c.day = static_cast<int>(n) - table[c.month - 1] + 1;
    return c;
}

// Counts the days from 0001-01-01, leap days of the finished years included. For 1970-01-01, y is
// 1969: 718685 + 492 - 19 + 4 = 719162. The month indexes the table unchecked, so callers validate
// it first.
int64_t DaysBefore(int year, int month, int day) {
    const int64_t y = year - 1;
    const auto& table = kDaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0];
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Fields are refused, not carried over: February 29 of a common year or second 60 logs a warning
// and gives no value.
std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        char text[96];
        std::snprintf(text, sizeof text, "DateTime: %d-%02d-%02d %02d:%02d:%02d.%03d is not a date; using 0001-01-01",
                      year, month, day, hour, minute, second, millisecond);
        Log::Warning(text);
        return std::nullopt;
    }
    return DaysBefore(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Rounds to the nearest tick. NaN gives an empty span and values too large are held at the ends;
// both are sorted out before the cast, which is undefined for a double out of range.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    const double ticks = std::round(value * ticksPerUnit);
    if (std::isnan(ticks)) return TimeSpan();
    // 2^63 is exact as a double; anything at or past it doesn't fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks <= -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

// C++ division rounds toward zero; this rounds down, so -15 by 10 gives -2. Without it, moments
// just before 1970 would land in the second after them.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The skew applies in all three modes. An offset, once set, replaces the system's zone for every
// date.
struct ClockState {
    enum class Mode { Real, Fixed, Source };
    Mode mode = Mode::Real;
    DateTime fixed;
    std::function<DateTime()> source;
    TimeSpan skew;
    std::optional<TimeSpan> offset;
};

// Built on first use, so the clock also works from the initialisers of other static objects.
ClockState& Clock() {
    static ClockState state;
    return state;
}

DateTime RealUtcNow() {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(DateTime::UnixEpochTicks + ns / 100, DateTimeKind::Utc);
}

// Takes ticks rather than a DateTime, so callers may ask about moments slightly outside the
// calendar. East of UTC is positive, and a failed zone lookup counts as UTC.
TimeSpan ZoneOffsetAt(int64_t utcTicks) {
    if (Clock().offset) return *Clock().offset;
    const auto seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm parts{};
    tzset();  // localtime_r alone may keep using the zone it saw first
    if (!localtime_r(&seconds, &parts)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, static_cast<double>(TicksPerMillisecond));
}

// Days and fraction appear only when not zero: 90061.5 seconds give 1.01:01:01.5000000.
std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negated as unsigned, because the smallest int64_t has no positive counterpart.
    const uint64_t t = negative ? uint64_t{0} - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const auto days = t / TicksPerDay;
    const auto hours = t / TicksPerHour % 24;
    const auto minutes = t / TicksPerMinute % 60;
    const auto seconds = t / TicksPerSecond % 60;
    const auto fraction = t % TicksPerSecond;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days) n += std::snprintf(text + n, sizeof text - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(text + n, sizeof text - n, "%02u:%02u:%02u", static_cast<unsigned>(hours),
                       static_cast<unsigned>(minutes), static_cast<unsigned>(seconds));
    if (fraction) std::snprintf(text + n, sizeof text - n, ".%07u", static_cast<unsigned>(fraction));
    return text;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// The other calendar constructors end here. Refused fields give tick 0, but the kind asked for is
// kept.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(TicksOf(year, month, day, hour, minute, second, millisecond).value_or(0)),
      kind_(kind) {}

DateTime DateTime::UtcNow() { return DeviceClock::UtcNow(); }
DateTime DateTime::Now() { return DeviceClock::Now(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
// Day 0 was a Monday, so adding one makes Sunday 0. 1970-01-01 is day 719162, and 719163 % 7 = 4,
// a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

// Compares with the room left instead of adding first, so the sum can't overflow; the result stops
// at the first or last tick.
DateTime DateTime::AddTicks(int64_t ticks) const {
    if (ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
    if (ticks < -ticks_) return DateTime(0, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

// A local time is stored as its UTC instant, so read back in another zone it is the same moment
// with a different wall time. An unspecified one is stored as bare ticks.
int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc: return std::bit_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcBit);
        case DateTimeKind::Local: {
            int64_t utc = ticks_ - DeviceClock::UtcOffsetForLocal(*this).Ticks();
            // Early local dates east of UTC fall before tick 0; they wrap within the 62 tick bits.
            if (utc < 0) utc += static_cast<int64_t>(kUtcBit);
            return std::bit_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalBit);
        }
        case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(int64_t value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalBit) {
        // Undoes the wrap from ToBinary: midnight of 0001-01-01 two hours east was stored as 2^62
        // less two hours. Real dates end far below that last day of the range, so the two can't be
        // confused.
        if (ticks > static_cast<int64_t>(kUtcBit) - TimeSpan::TicksPerDay) ticks -= static_cast<int64_t>(kUtcBit);
        const auto offset = DeviceClock::UtcOffsetAt(DateTime(ticks, DateTimeKind::Utc));
        return DateTime(ticks + offset.Ticks(), DateTimeKind::Local);
    }
    return DateTime(ticks, (bits & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

// An unspecified time is taken as local here, whereas ToLocalTime takes it as UTC.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return SpecifyKind(AddTicks(-DeviceClock::UtcOffsetForLocal(*this).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return SpecifyKind(Add(DeviceClock::UtcOffsetAt(*this)), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    const auto c = ToCivil(ticks_);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return text;
}

int64_t ToEpochMilliseconds(DateTime date) {
    return (date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

DateTime FromEpochMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    constexpr int64_t kLatest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kEarliest = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    // Clamped before multiplying, so the product can't overflow and the date stays within the
    // calendar.
    milliseconds = std::clamp(milliseconds, kEarliest, kLatest);
    return DateTime(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, kind);
}

// The result is labelled UTC whatever kind the fixed time or the source carries; nothing is
// converted. A source must not ask this clock for the time, or it would call itself without end.
DateTime DeviceClock::UtcNow() {
    auto& clock = Clock();
    DateTime base;
    switch (clock.mode) {
        case ClockState::Mode::Fixed: base = clock.fixed; break;
        case ClockState::Mode::Source: base = clock.source(); break;
        case ClockState::Mode::Real: base = RealUtcNow(); break;
    }
    return DateTime::SpecifyKind(base + clock.skew, DateTimeKind::Utc);
}

DateTime DeviceClock::Now() { return UtcNow().ToLocalTime(); }

TimeSpan DeviceClock::UtcOffset() { return UtcOffsetAt(UtcNow()); }

TimeSpan DeviceClock::UtcOffsetAt(DateTime utc) { return ZoneOffsetAt(utc.Ticks()); }

TimeSpan DeviceClock::UtcOffsetForLocal(DateTime local) {
    const int64_t wall = local.Ticks();
    // Zones change their offset at most once in a couple of days, so the offsets a day either
    // side are the only candidates. One fits when the UTC instant it gives maps back to it.
    const TimeSpan before = ZoneOffsetAt(wall - TimeSpan::TicksPerDay);
    const TimeSpan after = ZoneOffsetAt(wall + TimeSpan::TicksPerDay);
    auto fits = [wall](TimeSpan offset) { return ZoneOffsetAt(wall - offset.Ticks()) == offset; };
    const bool beforeFits = fits(before);
    const bool afterFits = after != before && fits(after);
    // When clocks go back from +2 to +1 at 01:00 UTC, 02:30 happens twice and both offsets fit.
    // The smaller one wins, which means the later instant, 01:30 UTC.
    if (beforeFits && afterFits) return std::min(before, after);
    if (afterFits) return after;
    // Also covers wall times skipped when clocks go forward, where neither fits. Going from +1 to
    // +2 at 01:00 UTC, 02:30 is read with +1 as 01:30 UTC, which shows as 03:30.
    return before;
}

// Time stands still from here and moves only through Advance. An earlier skew is dropped, but a
// set zone offset stays.
void DeviceClock::SetUtcNow(DateTime utc) {
    auto& clock = Clock();
    clock.mode = ClockState::Mode::Fixed;
    clock.fixed = utc;
    clock.source = nullptr;
    clock.skew = TimeSpan();
}

void DeviceClock::SetUtcNowSource(std::function<DateTime()> source) {
    auto& clock = Clock();
    // Tested before the move below empties the function. An empty source returns to the system
    // clock.
    clock.mode = source ? ClockState::Mode::Source : ClockState::Mode::Real;
    clock.source = std::move(source);
    clock.skew = TimeSpan();
}

// Advances add up, in any mode, until the time is set again or the clock is reset; a negative span
// goes back.
void DeviceClock::Advance(TimeSpan span) { Clock().skew += span; }

void DeviceClock::SetUtcOffset(TimeSpan offset) { Clock().offset = offset; }

// Replaces the whole state, and is the only way to drop an offset given to SetUtcOffset.
void DeviceClock::ResetToReal() { Clock() = ClockState(); }

}  // namespace eng
