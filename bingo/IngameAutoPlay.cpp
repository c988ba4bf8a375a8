#include "bingo/IngameAutoPlay.h"

#include "platform/engine/Log.h"

void IngameAutoPlay::DoComparison() {
    if (!compareSourceA || !compareSourceB) {
        eng::Log::Error("Two sources needed");
        return;
    }
    const auto& a = compareSourceA->totalResultsList;
    const auto& b = compareSourceB->totalResultsList;
    if (a.size() != b.size()) {
        eng::Log::Error("Mismatching number of results");
        return;
    }
    AutoPlayResultSave result;
    for (size_t i = 0; i < b.size(); ++i) {
        TotalAutoPlayResult diff = b[i].Clone();
        diff.Diff(a[i]);
        result.totalResultsList.push_back(std::move(diff));
    }
    comparisonResult = std::move(result);
}
