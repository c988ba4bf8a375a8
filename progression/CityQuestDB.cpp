/*
 * Turns the saved litter total into progress through chests and areas. The progress figures are
 * divided afresh from GameVars on each call, so they follow the total without any update step. Get
 * stands in front of the divisors: with a missing or refused database they count as 0, and the
 * results become 0 or null.
 */
#include "progression/CityQuestDB.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

namespace {
int LitterTotal() { return GameVars::saveState.cityQuest.litterTotal; }
int Divided(int value, int by) { return by == 0 ? 0 : value / by; }
int PerChest() {
    const CityQuestDB* db = CityQuestDB::Get();
    return db ? db->numLittersPerChest : 0;
}
}  // namespace

CityQuestDB* CityQuestDB::Get() {
    CityQuestDB* db = DBBase<CityQuestDB>::Get();
    if (!db) return nullptr;
    // The verdict is kept in check_, so later calls neither scan the areas again nor repeat the
    // log line.
    if (db->check_ == Check::NotYet) {
        const std::string why = db->Refusal();
        db->check_ = why.empty() ? Check::Sound : Check::Refused;
        if (!why.empty()) eng::Log::Error("CityQuestDB refused: " + why);
    }
    return db->check_ == Check::Sound ? db : nullptr;
}

std::string CityQuestDB::Refusal() const {
    if (numLittersPerChest <= 0) return "numLittersPerChest is " + std::to_string(numLittersPerChest);
    if (numLittersPerArea <= 0) return "numLittersPerArea is " + std::to_string(numLittersPerArea);
    if (areas.empty()) return "no areas";
    for (size_t i = 0; i < areas.size(); ++i)
        if (areas[i].segmentPrefabs.empty())
            return "area " + std::to_string(i) + " ('" + areas[i].displayName + "') has no road pieces";
    return "";
}

int CityQuestDB::GetCurrentChestAreaInfinite() { return Divided(LitterTotal(), PerChest()); }
int CityQuestDB::GetAmountForCurrentChestAreaA() { return GetCurrentChestAreaInfinite() * PerChest(); }
// A and B enclose the current chest: with 20 litters per chest and a total of 47 the chest number
// is 2, A is 40 and B is 60.
int CityQuestDB::GetAmountForCurrentChestAreaB() { return (GetCurrentChestAreaInfinite() + 1) * PerChest(); }

int CityQuestDB::GetCurrentAreaInfinite() {
    const CityQuestDB* db = Get();
    return db ? Divided(LitterTotal(), db->numLittersPerArea) : 0;
}

int CityQuestDB::GetCurrentAreaIndex() {
    const CityQuestDB* db = Get();
    const int count = db ? static_cast<int>(db->areas.size()) : 0;
    if (count == 0) return 0;
    const int index = GetCurrentAreaInfinite() % count;
    // The remainder takes the sign of the total, so a negative one falls back to 0 and
    // GetCurrentArea can index without a check.
    return index < 0 || index >= count ? 0 : index;
}

const CityQuestSegmentArea* CityQuestDB::GetCurrentArea() {
    const CityQuestDB* db = Get();
    if (!db || db->areas.empty()) return nullptr;
    return &db->areas[static_cast<size_t>(GetCurrentAreaIndex())];
}
