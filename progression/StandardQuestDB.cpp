#include "progression/StandardQuestDB.h"

int StandardQuestDB::GetHighestSceneUnlocked(int currency) const {
    int highest = 0;
    long long start = 0;
    for (int s = 0; s < GetNumScenes(); ++s) {
        if (start <= currency) highest = s;
        start += questDefs[static_cast<size_t>(s)].GetTotalCurrencyNeeded();
    }
    return highest;
}
