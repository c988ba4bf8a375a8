/*
 * Draws power-ups at random in proportion to their tuning weights. GetRandomPowerup picks one
 * element of a bag that BuildBag fills with repeated entries, so a plain uniform pick gives the
 * weighting. Each bag stays cached after its first draw, and changed settings have no effect until
 * ClearRandPowerupCache is called.
 */
#include "economy/PowerupSys.h"

#include "foundation/core/KXRandom.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/RemoteSettings.h"
#include "platform/engine/Log.h"

namespace {
// A weight above this would make a bag of millions of entries from one bad tuning value.
constexpr int kMaxWeight = 10000;
}  // namespace

std::optional<std::vector<PowerupType>> PowerupSys::randPowerupCache_Standard;
std::optional<std::vector<PowerupType>> PowerupSys::randPowerupCache_Premium;

namespace {
const ResetRegistry::Keep kept{"PowerupSys", PowerupSys::randPowerupCache_Standard,
                               PowerupSys::randPowerupCache_Premium};
}  // namespace

std::vector<PowerupType> PowerupSys::BuildBag(const PowerupChanceTable& table) {
    std::vector<PowerupType> bag;
    for (const auto& entry : table.powerups) {
        // A negative weight must not reach the size_t cast below, where it would become a huge
        // count. Zero passes and adds no copies.
        if (entry.chance < 0 || entry.chance > kMaxWeight) {
            eng::Log::Error("Power-up chance table: " + ToString(entry.powerupType) + " has the weight " +
                            std::to_string(entry.chance) + " (0 to " + std::to_string(kMaxWeight) + "); left out");
            continue;
        }
        // Weights 3 and 1 make a bag of four, so the first entry is drawn three times in four.
        bag.insert(bag.end(), static_cast<size_t>(entry.chance), entry.powerupType);
    }
    return bag;
}

PowerupType PowerupSys::GetRandomPowerup(int table) {
    if (table != 0 && table != 1) return PowerupType::SingleDaub;
    auto& cache = table == 0 ? randPowerupCache_Standard : randPowerupCache_Premium;
    if (!cache) {
        const RemoteSettingsData2& settings = RemoteSettings::Settings();
        cache = BuildBag(table == 0 ? settings.pw_chanceTable_Standard : settings.pw_chanceTable_Premium);
    }
    // An empty bag is cached too, so this error is logged at each draw until the cache is cleared.
    if (cache->empty()) {
        eng::Log::Error(std::string("GetRandomPowerup: the ") + (table == 0 ? "standard" : "premium") +
                        " chance table has no positive weight; SingleDaub given");
        return PowerupType::SingleDaub;
    }
    return (*cache)[static_cast<size_t>(KXRandom::RandBetweenInt(0, static_cast<int>(cache->size()) - 1))];
}

void PowerupSys::ClearRandPowerupCache() {
    randPowerupCache_Standard.reset();
    randPowerupCache_Premium.reset();
}
