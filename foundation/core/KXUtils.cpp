/*
 * Gathers static helpers for numbers, times, texts, scene objects, legacy animation and mixer
 * volumes. Text work that depends on characters goes from UTF-8 to UTF-16 and, where text is
 * returned, back again. Scene searches walk a parent-first list built by Subtree, and the
 * animation players look up a state and pass it to PlayState. Three static members are overwritten
 * by GetAllChildGameObjects, GetChildGO and SearchReplace, so each holds only the outcome of the
 * latest such call.
 */
#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "platform/physics/Physics.h"
#include "platform/render/SystemInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <limits>

#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "platform/ui/RectTransform.h"

std::vector<eng::Ref<eng::GameObject>> KXUtils::gameObjectList;
eng::Ref<eng::GameObject> KXUtils::foundTransformGO;
std::string KXUtils::searchReplaceResult;

namespace {
const ResetRegistry::Keep kept{"KXUtils", KXUtils::gameObjectList, KXUtils::foundTransformGO,
                               KXUtils::searchReplaceResult};

// Changes A to Z only and ignores the locale, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Sign(int v) { return (v > 0) - (v < 0); }

// Text order of the culture: letters compare without regard to case first, then a lower-case letter
// comes before its upper-case form.
int CultureCompare(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The unsigned casts make bytes from 0x80 up sort after ASCII even where char is signed.
        const auto la = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto lb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (la != lb) return la < lb ? -1 : 1;
    }
    // Length decides before case does, so "AB" comes before "abc". Only texts equal in both
    // letters and length reach the case pass, where "abc" comes before "ABC".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;  // lower case (the larger code) first
    return 0;
}

// Two runs of digits compared as whole numbers of any length.
int CompareDigitRuns(std::string_view a, std::string_view b) {
    // Drops leading zeros but keeps the last digit, so "000" becomes "0" rather than an empty
    // text.
    auto strip = [](std::string_view s) {
        size_t i = 0;
        while (i + 1 < s.size() && s[i] == '0') ++i;
        return s.substr(i);
    };
    a = strip(a);
    b = strip(b);
    // Without leading zeros the longer run is the larger number, and runs of equal length order
    // the same as text and as numbers. "007" against "12" becomes "7" against "12", so the shorter
    // one is smaller. No conversion to an integer takes place, so nothing can overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

// Cuts off the longest run of digits or of non-digits starting at pos and moves pos past it. The
// caller must ensure pos is inside the text, because s[pos] is read unchecked; the run then has at
// least one character.
std::string_view NextRun(std::string_view s, size_t& pos) {
    const size_t start = pos;
    const bool digits = IsDigit(s[pos]);
    while (pos < s.size() && IsDigit(s[pos]) == digits) ++pos;
    return s.substr(start, pos - start);
}

void CollectDepthFirst(eng::GameObject* obj, std::vector<eng::GameObject*>& out) {
    // The object goes in before its children. GetAllChildGameObjects relies on this order to find
    // the root at the front.
    out.push_back(obj);
    for (auto* child : obj->transform()->children()) CollectDepthFirst(child->gameObject(), out);
}

// The object itself followed by its descendants, or an empty list for null, which is why the
// callers loop over the result without a null test of their own.
std::vector<eng::GameObject*> Subtree(eng::GameObject* obj) {
    std::vector<eng::GameObject*> out;
    if (obj) CollectDepthFirst(obj, out);
    return out;
}

// "{0:D2}": at least two digits, the sign in front.
std::string D2(int64_t v) {
    char buf[32];
    // The sign is printed apart from the magnitude because the width of two would count it: -5
    // must give "-05", not "-5".
    std::snprintf(buf, sizeof buf, "%s%02lld", v < 0 ? "-" : "", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

// Succeeds only when the whole text is one number. Empty text, trailing characters such as in
// "12a", a leading "+" or space, and values outside 64 bits give none; a leading "-" is accepted.
std::optional<int64_t> ParseInt64(std::string_view s) {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

// ---- parsing ----

bool KXUtils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

void KXUtils::LogUnknownEnumName(std::string_view text) {
    eng::Log::Warning("ParseEnum: no value named '" + std::string(text) + "'");
}

// ---- numbers ----

float KXUtils::ScaleTo(float a, float b, float o0, float o1, float val) {
    // Equal source ends would divide by zero, so the lower target end is the answer. Otherwise o0
    // maps to a and o1 to b, and values outside extrapolate: a = 0, b = 100, o0 = 10, o1 = 20
    // turns 15 into 50 and 25 into 150.
    if (o1 == o0) return a;
    return a + (b - a) * (val - o0) / (o1 - o0);
}

// Limits the value to the source range first, so the result cannot extrapolate past a or b. It
// expects o0 <= o1; with reversed ends Limit settles on o1 and the result is b.
float KXUtils::ScaleToPreLimit(float a, float b, float o0, float o1, float val) {
    return ScaleTo(a, b, o0, o1, Limit(o0, o1, val));
}

float KXUtils::ScaleToUnit(float o0, float o1, float val) {
    if (o1 == o0) return 0.0f;
    return (val - o0) / (o1 - o0);
}

int KXUtils::SaturatingProduct(std::initializer_list<int64_t> factors) {
    int64_t product = 1;
    for (int64_t f : factors) {
        if (__builtin_mul_overflow(product, f, &product)) {
            product =
                ((product < 0) == (f < 0)) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        }
    }
    // The product is built in 64 bits and narrowed only here, so 100000 x 100000 = 10000000000
    // comes out as 2147483647. An empty factor list gives 1.
    return static_cast<int>(
        std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The upper test runs last, so max wins if the bounds are reversed. A NaN fails both comparisons
// and comes back unchanged.
float KXUtils::Limit(float min, float max, float val) {
    if (val < min) val = min;
    if (val > max) val = max;
    return val;
}

int KXUtils::Limit(int min, int max, int val) {
    if (val < min) val = min;
    if (val > max) val = max;
    return val;
}

void KXUtils::LimitInt(int min, int max, int& variable) { variable = Limit(min, max, variable); }
void KXUtils::LimitFloat(float min, float max, float& variable) { variable = Limit(min, max, variable); }

int KXUtils::Mod(int value, int mod) {
    // Zero is a caller error; answer 0 rather than fault.
    if (mod == 0) return 0;
    // The 64-bit divisor keeps the addition, and INT_MIN % -1, from overflowing. C++ remainders
    // take the sign of the value, so adding m and reducing again moves the result to the sign of
    // m: -1 by 10 goes -1, 9, 9, and 1 by -3 goes 1, -2, -2.
    const int64_t m = mod;
    return static_cast<int>(((value % m) + m) % m);
}

// The same two-step reduction as the integer form, but a zero divisor gives NaN here instead of 0.
float KXUtils::Mod(float value, float mod) { return std::fmod(std::fmod(value, mod) + mod, mod); }

void KXUtils::SwapFloat(float& a, float& b) { std::swap(a, b); }

// Squared distance on the ground plane, ignoring y. Compare it with a squared radius: offsets of 3
// and 4 give 25, not 5.
float KXUtils::Dist2XZ(eng::Vector3 p0, eng::Vector3 p1) {
    const float dx = p1.x - p0.x;
    const float dz = p1.z - p0.z;
    return dx * dx + dz * dz;
}

bool KXUtils::UpdateIntIncrementer(int& variable, int target) {
    if (variable == target) return false;
    // Widened first, because the gap between two ints can be as large as 2^32 - 1.
    const int64_t d = std::llabs(static_cast<int64_t>(target) - variable);
    // The step shrinks with the remaining gap, so repeated calls run fast and then settle. From 0
    // to 2345 the variable takes steps of 1000 to 2000, of 100 to 2300, of 10 to 2340, then of 1.
    // A gap of exactly 10, 100, 1000 or 10000 already uses the smaller step.
    int64_t step = 10000;
    if (d <= 10)
        step = 1;
    else if (d <= 100)
        step = 10;
    else if (d <= 1000)
        step = 100;
    else if (d <= 10000)
        step = 1000;
    step = std::min(step, d);
    variable = static_cast<int>(target > variable ? variable + step : variable - step);
    return true;
}

bool KXUtils::UpdateFloatIncrementer(float& variable, float target) {
    if (variable == target) return false;
    const float d = std::fabs(target - variable);
    float step = 1.0f;
    if (d > 10000)
        step = 10000;
    else if (d > 1000)
        step = 1000;
    else if (d > 100)
        step = 100;
    else if (d > 10)
        step = 10;
    // Assigning the target itself when the gap is within one step ends the count on the exact
    // value. From 0 to 2.5 the calls give 1, 2 and 2.5, and the next one returns false.
    if (step >= d)
        variable = target;
    else
        variable = target > variable ? variable + step : variable - step;
    return true;
}

std::string KXUtils::PercentString(float value, float total) {
    const double p = static_cast<double>(value / total) * 100.0;
    // A zero total makes the quotient infinite or NaN, and both are shown as "0.0%".
    if (!std::isfinite(p)) return "0.0%";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f%%", p);
    return buf;
}

// Red sits in the highest byte and alpha in the lowest, so 0xFF8000FF gives red 1, green about
// 0.502, blue 0 and alpha 1.
eng::Color KXUtils::UintHexRGBAToColor(uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

std::string KXUtils::ColorToHex(float c) {
    const float scaled = c * 255.0f;
    // The fraction is cut, not rounded: 0.5 gives 127.5, then 127, then "7F". The bounds of 2.0e9
    // keep the conversion inside the int range, and a non-finite channel counts as 0. A channel
    // above 1 is not held at "FF": 2.0 gives 510, which prints as "1FE".
    const int v = std::isfinite(scaled) ? static_cast<int>(std::fmax(std::fmin(scaled, 2.0e9f), -2.0e9f)) : 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(v));
    return buf;
}

char KXUtils::IntToHexChar(int n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A number outside 0 to 15 answers '0' instead of reading past the table.
    return (n >= 0 && n < 16) ? kDigits[n] : '0';
}

// ---- texts ----

int64_t KXUtils::ToEpoch(eng::DateTime date) { return eng::ToEpochMilliseconds(date); }

eng::DateTime KXUtils::FromEpoch(int64_t milliseconds) {
    return eng::FromEpochMilliseconds(milliseconds, eng::DateTimeKind::Unspecified);
}

// The limits are the calendar's first and last tick measured from 1970 and expressed in
// milliseconds. Test untrusted values with this before handing them to FromEpoch.
bool KXUtils::IsEpochInRange(int64_t milliseconds) {
    constexpr int64_t first = -eng::DateTime::UnixEpochTicks / eng::TimeSpan::TicksPerMillisecond;
    constexpr int64_t last =
        (eng::DateTime::MaxTicks - eng::DateTime::UnixEpochTicks) / eng::TimeSpan::TicksPerMillisecond;
    return milliseconds >= first && milliseconds <= last;
}

std::string KXUtils::ShortDateString(eng::DateTime date) {
    return std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" + std::to_string(date.Year());
}

std::string KXUtils::LongDateString(eng::DateTime date) {
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // The weekday is used as an index with Sunday at 0, while months count from 1 and need the
    // subtraction.
    return std::string(days[date.DayOfWeek()]) + ", " + months[date.Month() - 1] + " " + std::to_string(date.Day()) +
           ", " + std::to_string(date.Year());
}

std::string KXUtils::TimeSpan_ToString_DHMS(eng::TimeSpan span) {
    std::string hms = D2(span.Hours()) + ":" + D2(span.Minutes()) + ":" + D2(span.Seconds());
    return span.Days() != 0 ? D2(span.Days()) + ":" + hms : hms;
}

std::string KXUtils::Seconds_ToString_DHMS(float seconds) {
    // Dropping the fraction first means a second shows only once it is complete: 59.9 gives
    // "00:00:59".
    const double whole = std::trunc(static_cast<double>(seconds));
    // FromSeconds clamps to the longest span; NaN counts as none.
    return TimeSpan_ToString_DHMS(std::isnan(whole) ? eng::TimeSpan() : eng::TimeSpan::FromSeconds(whole));
}

std::string KXUtils::DateTimeNow_FileNameFriendlyString() {
    // The clock is read once, so all five fields describe the same moment. The fields are not
    // zero-padded, so names do not sort by time as text.
    const eng::DateTime now = eng::DateTime::Now();
    return std::to_string(now.Year()) + "_" + std::to_string(now.DayOfYear()) + "_" + std::to_string(now.Hour()) + "_" +
           std::to_string(now.Minute()) + "_" + std::to_string(now.Second());
}

void KXUtils::AppendFloatToTimeString(std::string& builder, float time, TimeStringFormat format) {
    // Rounding down shows a tenth only once it has fully passed, and Mod keeps the digit within 0
    // to 9 so that adding it to '0' gives a single character. For 65.25 the product is 652.5, its
    // floor 652 and the digit 2, giving "65.2" or "1:05.2" by format.
    const int tenths = Mod(static_cast<int>(std::floor(time * 10.0f)), 10);
    switch (format) {
        case TimeStringFormat::Format_0_0:
            builder += std::to_string(static_cast<int>(time));
            builder += '.';
            builder += static_cast<char>('0' + tenths);
            break;
        case TimeStringFormat::Format_0_00_0: {
            const int whole = static_cast<int>(time);
            const int secs = whole % 60;
            builder += std::to_string(whole / 60);
            builder += ':';
            if (secs >= 0 && secs < 10) builder += '0';
            builder += std::to_string(secs);
            builder += '.';
            builder += static_cast<char>('0' + tenths);
            break;
        }
    }
}

std::string KXUtils::GetPlacePostfixString(int place) {
    // Built on the first call and indexed by a place that counts from 0, so index 0 holds the
    // ending of "1st" and index 20 that of "21st".
    static const std::array<const char*, 50> kPostfix = [] {
        std::array<const char*, 50> t{};
        t.fill("th");
        // Ten is left out on purpose: indexes 10, 11 and 12 stand for 11th, 12th and 13th, which
        // keep "th".
        for (int tens : {0, 20, 30, 40}) {
            t[static_cast<size_t>(tens)] = "st";
            t[static_cast<size_t>(tens + 1)] = "nd";
            t[static_cast<size_t>(tens + 2)] = "rd";
        }
        return t;
    }();
    return kPostfix[static_cast<size_t>(std::clamp(place, 0, 49))];
}

std::string KXUtils::GetCardinalString(int number) {
    // The number counts from 0, so 0 gives "1st" and 10 gives "11th". Widening before the addition
    // keeps the largest int from overflowing.
    return std::to_string(static_cast<int64_t>(number) + 1) + GetPlacePostfixString(number);
}

int KXUtils::AlphanumericCompareStrings(const std::string* x, const std::string* y) {
    if (!x || !y) return 0;
    return AlphanumericCompareStrings(std::string_view(*x), std::string_view(*y));
}

// Walks both texts run by run and stops at the first pair that differs. For "item9" and "item10"
// the runs "item" tie, then 9 is less than 10, so the result is negative although '9' sorts after
// '1' as text.
int KXUtils::AlphanumericCompareStrings(std::string_view x, std::string_view y) {
    size_t px = 0, py = 0;
    while (px < x.size() && py < y.size()) {
        std::string_view rx = NextRun(x, px);
        std::string_view ry = NextRun(y, py);
        // Digits count as a number only when both runs are digits; a digit run against letters is
        // compared as text.
        int c = (IsDigit(rx[0]) && IsDigit(ry[0])) ? CompareDigitRuns(rx, ry) : CultureCompare(rx, ry);
        if (c != 0) return c;
    }
    // Reached when the shared runs all tie. The longer text then comes later, which also separates
    // "a01" from "a1", equal as numbers. Callers should use only the sign of the result.
    return static_cast<int>(x.size()) - static_cast<int>(y.size());
}

std::string KXUtils::SanitizeString(std::string_view text) {
    std::u16string units = ToUtf16(text);
    for (auto& u : units) {
        // Anything outside these code unit ranges becomes a space, including tabs and line breaks.
        // The length in UTF-16 units stays the same, so a character stored as a surrogate pair
        // turns into two spaces.
        const bool keep = u == 32 || (u >= 33 && u <= 255) || (u >= 1025 && u <= 1105);
        if (!keep) u = u' ';
    }
    return ToUtf8(units);
}

std::string KXUtils::ChangeNumberInString(const std::string& text, const std::string& prefix, int adder) {
    std::string rest = text;
    // An empty prefix is found at every position and erasing it removes nothing, so the loop would
    // never end without this test.
    if (!prefix.empty())
        for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix, at))
            rest.erase(at, prefix.size());
    auto number = ParseInt64(rest);
    if (!number) return text;  // nothing numeric to change
    // The prefix is put back once, however often it was removed, and also when the text never had
    // it. With prefix "Lv" and adder 3, "Lv7", "Lv007" and "7" all become "Lv10".
    return prefix + std::to_string(*number + adder);
}

std::string KXUtils::IncrementNumberAtEndOfString(const std::string& text) {
    // "^([^0-9]+)([0-9]+)$": a run of non-digits, then digits to the end.
    size_t digitsFrom = text.size();
    while (digitsFrom > 0 && IsDigit(text[digitsFrom - 1])) --digitsFrom;
    // Text that is all digits, or has none at its end, does not fit the pattern and comes back
    // unchanged.
    if (digitsFrom == 0 || digitsFrom == text.size()) return text;
    const std::string head = text.substr(0, digitsFrom);
    // Digits may appear only at the end, so "a1b2" stays as it is.
    if (std::any_of(head.begin(), head.end(), IsDigit)) return text;
    auto number = ParseInt64(std::string_view(text).substr(digitsFrom));
    if (!number || *number >= INT32_MAX) return text;
    // Leading zeros are not kept: "Item009" becomes "Item10".
    return head + std::to_string(*number + 1);
}

std::string KXUtils::SearchReplace(const std::string& text, const std::string& oldText, const std::string& newText) {
    // An empty search text would match without moving forward and loop forever, so it counts as
    // nothing to replace.
    if (oldText.empty() || text.find(oldText) == std::string::npos) {
        searchReplaceResult.clear();
        return text;
    }
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(oldText); at != std::string::npos; at = text.find(oldText, from)) {
        result.append(text, from, at - from);
        result += newText;
        // The search resumes in the source text after the match, so inserted text is never
        // searched again: replacing "a" with "aa" in "aba" ends with "aabaa".
        from = at + oldText.size();
    }
    result.append(text, from, std::string::npos);
    searchReplaceResult = text + "->" + result;
    return result;
}

// Keeps the first occurrence of each text and the original order. Each item is searched for among
// those already kept, so the cost grows with the square of the number of distinct texts.
std::vector<std::string> KXUtils::CreateUniqueItemList(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

std::map<std::string, int> KXUtils::GetUniqueItemDictionary(const std::vector<std::string>& texts) {
    std::map<std::string, int> out;
    // A text seen for the first time is inserted with count 0 and then raised to 1. The map is
    // ordered by text, not by appearance.
    for (const auto& t : texts) ++out[t];
    return out;
}

void KXUtils::LogClean(const std::string& text) { eng::Log::Info(text + "\n"); }

std::string KXUtils::GarbageFreeString(const std::string& builder) { return builder; }

// Units at even positions feed one hash and those at odd positions the other, and the two are
// combined at the end. It works on UTF-16 units, not UTF-8 bytes, and stops at the first zero
// unit. The sums are unsigned so that they wrap predictably. Any change to the constants or the
// order gives stored names new hashes.
int32_t KXUtils::GetStableHashCode(std::string_view text) {
    uint32_t a = 5381, b = 5381;
    std::u16string units = ToUtf16(text);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        if (i % 2 == 0)
            a = (a * 33u) ^ units[i];
        else
            b = (b * 33u) ^ units[i];
    }
    return static_cast<int32_t>(a + b * 1566083941u);
}

std::u16string KXUtils::ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input: one to three bytes give at most one unit, and four bytes give at most
    // two.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        // The defaults cover malformed input: a byte that starts no complete sequence gives one
        // replacement character, and reading resumes at the very next byte.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
        if (c0 < 0x80) {
            cp = c0;
        } else if (c0 >= 0xC2 && c0 < 0xE0 && cont(1)) {
            cp = ((c0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if (c0 >= 0xE0 && c0 < 0xF0 && cont(1) && cont(2)) {
            cp = ((c0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
            // Rejects values that fit in fewer bytes and the surrogate range. All three bytes are
            // consumed for a single replacement character.
            if (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
        } else if (c0 >= 0xF0 && c0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
            cp = ((c0 & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            // Characters past 0xFFFF need a surrogate pair. For U+1F600 the remainder is 0xF600,
            // whose upper bits give 0xD83D and whose low ten bits give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string KXUtils::ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            // Joins a high and a low surrogate into one character and skips the second unit, the
            // reverse of the split in ToUtf16.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // Four bits, then six, then six: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// ---- scene objects ----

void KXUtils::SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent) {
    SetTransformParentAndReset(t, parent, 1.0f, 1.0f, 1.0f);
}

void KXUtils::SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent, float scale) {
    SetTransformParentAndReset(t, parent, scale, scale, scale);
}

void KXUtils::SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent, float x, float y, float z) {
    if (!t) {
        eng::Log::Error("SetTransformParentAndReset NULL transform");
        return;
    }
    // Parenting comes first, so the local values set below are relative to the new parent.
    t->SetParent(parent, false);
    t->localScale = {x, y, z};
    t->localPosition = eng::Vector3::zero();
    t->localRotation = eng::Quaternion::identity();
}

void KXUtils::CopyGOLocalTransform(eng::GameObject* to, eng::GameObject* from) {
    if (!to || !from) return;
    to->transform()->localPosition = from->transform()->localPosition;
    to->transform()->localScale = from->transform()->localScale;
    to->transform()->localRotation = from->transform()->localRotation;
}

void KXUtils::SetLayerRecursive(eng::GameObject* obj, int layer) {
    for (auto* g : Subtree(obj)) g->layer = layer;
}

// The search includes the object itself and does not stop at a match, so with several objects of
// that name the last in parent-first order is returned. Clearing the shared result first makes a
// failed search return none instead of the previous find.
eng::GameObject* KXUtils::GetChildGO(eng::GameObject* obj, const std::string& name) {
    foundTransformGO.Reset();
    for (auto* g : Subtree(obj))
        if (g->name == name) foundTransformGO = g;
    return foundTransformGO.Get();
}

std::vector<eng::GameObject*> KXUtils::GetChildGOList(eng::GameObject* obj, const std::string& name) {
    std::vector<eng::GameObject*> out;
    for (auto* g : Subtree(obj))
        if (g->name == name) out.push_back(g);
    return out;
}

std::vector<eng::GameObject*> KXUtils::GetAllChildGameObjects(eng::GameObject* obj, bool includeParent) {
    std::vector<eng::GameObject*> all = Subtree(obj);
    // The root is first in the list, so removing the front entry leaves only the descendants.
    if (!includeParent && !all.empty()) all.erase(all.begin());
    gameObjectList.assign(all.begin(), all.end());
    return all;
}

void KXUtils::SetRectTransform(eng::RectTransform* rect, float left, float top, float right, float bottom) {
    if (!rect) return;
    // The values go in as they are, not as insets: moving the right edge inward takes a negative
    // right.
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({right, top});
}

eng::Vector2 KXUtils::ContainVector2InRect(eng::Vector2 point, eng::Rect rect) {
    point.x = Limit(rect.xMin(), rect.xMax(), point.x);
    point.y = Limit(rect.yMin(), rect.yMax(), point.y);
    return point;
}

// ---- legacy animation ----

std::shared_ptr<eng::AnimationClip> KXUtils::GetClipByIndex(eng::Animation* animation, int index) {
    eng::AnimationState* state = GetAnimStateByIndex(animation, index);
    return state ? state->clip : nullptr;
}

eng::AnimationState* KXUtils::GetAnimStateByIndex(eng::Animation* animation, int index) {
    // A missing component or an index outside the list gives none, which GetClipByIndex and
    // PlayState both accept.
    if (!animation || index < 0 || index >= animation->GetClipCount()) return nullptr;
    return animation->GetStateAt(index);
}

eng::AnimationState* KXUtils::GetAnimStateByName(eng::Animation* animation, const std::string& name) {
    if (!animation) return nullptr;
    for (int i = 0; i < animation->GetClipCount(); ++i) {
        eng::AnimationState* state = animation->GetStateAt(i);
        if (state && state->clip && state->clip->name == name) return state;
    }
    return nullptr;
}

eng::AnimationState* KXUtils::PlayState(eng::Animation* animation, eng::AnimationState* state, float speed) {
    // This also covers a missing component, since both lookups return no state for it, so the
    // animation is not dereferenced. A state without a clip still gets its speed and is returned,
    // but nothing is played.
    if (!state) return nullptr;
    state->speed = speed;
    if (state->clip) animation->Play(state->clip->name);
    return state;
}

eng::AnimationState* KXUtils::AnimationPlayClipByIndex(eng::Animation* animation, int index, float speed) {
    return PlayState(animation, GetAnimStateByIndex(animation, index), speed);
}

eng::AnimationState* KXUtils::AnimationPlayClipByName(eng::Animation* animation, const std::string& name, float speed) {
    return PlayState(animation, GetAnimStateByName(animation, name), speed);
}

// ---- audio ----

void KXUtils::SetMixerVolumes(float voVolume, float sfxVolume, float musicVolume) {
    const GlobalDatabase* db = GlobalDatabase::Get();
    eng::AudioMixer* mixer = db ? eng::AudioMixer::Find(db->audioMixer) : nullptr;
    if (!mixer) return;  // the lookups have said what is missing
    mixer->SetFloat("Volume_VO", eng::VolumeToDecibels(voVolume));
    mixer->SetFloat("Volume_SFX", eng::VolumeToDecibels(sfxVolume));
    mixer->SetFloat("Volume_Music", eng::VolumeToDecibels(musicVolume));
}

eng::RenderTextureFormat KXUtils::GetSmallestSupportedRenderTextureFormat() {
    // The order of the tests is the order of preference: the two 16-bit formats come before the
    // 32-bit one, and the front entry wins.
    std::vector<eng::RenderTextureFormat> list;
    TestSupportedFormatList(list, eng::RenderTextureFormat::ARGB4444);
    TestSupportedFormatList(list, eng::RenderTextureFormat::ARGB1555);
    TestSupportedFormatList(list, eng::RenderTextureFormat::ARGB32);
    return list.empty() ? eng::RenderTextureFormat::ARGB32 : list.front();
}

void KXUtils::TestSupportedFormatList(std::vector<eng::RenderTextureFormat>& list, eng::RenderTextureFormat format) {
    if (eng::SystemInfo::SupportsRenderTextureFormat(format)) list.push_back(format);
}

eng::Vector3 KXUtils::RaycastDown(eng::Vector3 point) {
    auto hit = eng::Physics::Raycast(point, eng::Vector3::down());
    return hit ? hit->point : point;
}

// Reads the shared save state at the moment of the call and does not follow later changes to it.
void KXUtils::SetMixerVolumes() {
    const auto& s = GameVars::saveState.settings;
    SetMixerVolumes(s.voVolume, s.sfxVolume, s.musicVolume);
}
