#include "progression/CityQuestController2.h"

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/CityQuestDB.h"

std::string CityQuestController2::GetAreaName() {
    const CityQuestSegmentArea* area = CityQuestDB::GetCurrentArea();
    return area ? area->displayName : std::string();
}

float CityQuestController2::GetAreaFillBarValue() {
    const CityQuestDB* db = CityQuestDB::Get();
    const int perArea = db ? db->numLittersPerArea : 0;
    if (perArea == 0) return 0;
    const float start = static_cast<float>(CityQuestDB::GetCurrentAreaInfinite()) * static_cast<float>(perArea);
    return KXUtils::ScaleTo(0, 1, start, start + static_cast<float>(perArea),
                            static_cast<float>(GameVars::saveState.cityQuest.litterTotal));
}
