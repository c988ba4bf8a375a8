/*
 * Resets, sums, averages, lists and prints the statistics counters by walking one table instead of
 * naming each field. The table is built from the macro list in the header, and each entry holds a
 * pointer to member that std::visit applies to the record at hand as an int or a float. The payout
 * percentages are table entries too, but CalculatePayouts derives them from other counters, so
 * they are stale after those counters change until it runs again.
 */
#include "foundation/state/SaveState_Stats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

namespace {

// Calls f with a reference to the field itself, int& or float&, so f must accept both and can
// change the record in place.
template <class F>
void ForEachCounter(SaveState_Stats& stats, F&& f) {
    for (const auto& counter : SaveState_Stats::Counters())
        std::visit([&](auto member) { f(stats.*member); }, counter.member);
}

// Gives the shortest text that reads back as the same float, whatever the locale. to_chars writes
// no terminating zero, so the string is built from the end pointer.
std::string FloatText(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Needs an exact, case-sensitive match; an empty filter matches nothing.
bool InFilter(const std::vector<std::string>& filter, const char* label) {
    return std::find(filter.begin(), filter.end(), label) != filter.end();
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so callers may hold the
// reference.
const std::vector<SaveState_Stats::Counter>& SaveState_Stats::Counters() {
#define SAVESTATE_STATS_ENTRY(type, field, label, spacer) {#field, label, spacer, &SaveState_Stats::field},
    static const std::vector<Counter> table{SAVESTATE_STATS_COUNTERS(SAVESTATE_STATS_ENTRY)};
#undef SAVESTATE_STATS_ENTRY
    return table;
}

float SaveState_Stats::CalcPercent(float a, float b) {
    // Avoids dividing by zero when nothing was spent. With a = 200 spent and b = 150 won, the
    // result is 0.5 x 150 = 75.
    if (std::abs(a) < 0.000001f || std::abs(b) < 0.000001f) return 0;
    return (100.0f / a) * b;
}

void SaveState_Stats::CalculatePayouts() {
    // Summed wide so that counters near the top of their range can't overflow.
    const int64_t coinsSpent = int64_t{CO_spent_on_boosts} + CO_spent_on_powerups + CO_spent_on_shop;
    const int64_t coinsWonWithPrizes = int64_t{CO_won_normal} + CO_from_prizes;
    CO_PayoutPercent = CalcPercent(static_cast<float>(coinsSpent), static_cast<float>(CO_won_normal));
    CO_PayoutPercentWithPrizes = CalcPercent(static_cast<float>(coinsSpent), static_cast<float>(coinsWonWithPrizes));
    BT_PayoutPercent_Normal = CalcPercent(static_cast<float>(BT_spent_normal), static_cast<float>(BT_won_normal));
    BT_PayoutPercent_Hr = CalcPercent(static_cast<float>(BT_spent_hr), static_cast<float>(BT_won_hr));
    // Widening the first operand is enough: the additions run left to right, so the later ones are
    // 64-bit too.
    const int64_t tokensSpent = int64_t{BT_spent_normal} + BT_spent_hr + BT_spent_on_shop;
    const int64_t tokensWon = int64_t{BT_won_normal} + BT_won_hr + BT_from_prizes;
    BT_PayoutPercent_TotalWithPrizes = CalcPercent(static_cast<float>(tokensSpent), static_cast<float>(tokensWon));
}

void SaveState_Stats::DoReset() {
    ForEachCounter(*this, [](auto& value) { value = 0; });
    // The header fields aren't in the table, so the loop above doesn't reach them.
    last_day_played = -1;
    versionNumber = -1;
    gameBuildNumber = -1;
    last_reset_time_binary = GameVars::GetServerDateTimeNow().ToBinary();
}

void SaveState_Stats::CalcMean(int n) {
    // An integer division by zero would be undefined behaviour, so this returns before touching a
    // counter.
    if (n == 0) {
        eng::Log::Error("SaveState_Stats::CalcMean of 0 records; the counters are left as they are");
        return;
    }
    // For n = 2, an integer 7 becomes 3 while a float 7 becomes 3.5.
    ForEachCounter(*this, [n](auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) {
            // Divided wide: INT_MIN / -1 is the one quotient that doesn't fit.
            value = static_cast<int>(std::clamp<int64_t>(int64_t{value} / n, INT32_MIN, INT32_MAX));
        } else {
            value = value / static_cast<float>(n);
        }
    });
}

void SaveState_Stats::AddOtherStatsToThis(const SaveState_Stats& other) {
    for (const auto& counter : Counters()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, int>) {
                    // Saturates: a sum of many simulated runs must not wrap to a negative count.
                    const int64_t sum = int64_t{this->*member} + (other.*member);
                    // Two counts of 2,000,000,000 add up to 4,000,000,000 and are stored as
                    // 2,147,483,647.
                    this->*member = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
                } else {
                    this->*member += other.*member;
                }
            },
            counter.member);
    }
}

std::vector<std::string> SaveState_Stats::GetAllStatNames() {
    std::vector<std::string> names;
    names.reserve(Counters().size());
    for (const auto& counter : Counters()) names.emplace_back(counter.label);
    return names;
}

std::string SaveState_Stats::ToCSVLine(bool includeLabels, const std::vector<std::string>& filter) const {
    std::string line;
    if (includeLabels) {
        for (const auto& counter : Counters())
            if (InFilter(filter, counter.label)) line += std::string("\"") + counter.label + "\"\t ";
        line += "\n";
    }
    for (const auto& counter : Counters()) {
        // Same table order and same filter as the label line, so the values follow the order of
        // their labels.
        if (!InFilter(filter, counter.label)) continue;
        std::visit(
            [&](auto member) {
                const auto value = this->*member;
                // The value is declared const, so its type is const int; a test against plain int
                // would send integers through FloatText and lose digits of large counts.
                if constexpr (std::is_same_v<decltype(value), const int>) {
                    line += std::to_string(value);
                } else {
                    line += FloatText(value);
                }
            },
            counter.member);
        line += "\t";
    }
    return line;
}
