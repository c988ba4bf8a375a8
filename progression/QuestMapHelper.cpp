#include "progression/QuestMapHelper.h"

using Type = QuestStageAdvancePlaybackItemType;

void QuestMapHelper::AddPlaybackItem(std::vector<QuestStageAdvancePlaybackItem>& list, Type type, int sceneIndex,
                                     int nodeIndex, int amount, int currentAmount) {
    list.push_back({type, sceneIndex, nodeIndex, amount, currentAmount});
}

std::vector<QuestStageAdvancePlaybackItem> QuestMapHelper::CalculateAlreadyCompleteSequence(const StandardQuestDB& db) {
    std::vector<QuestStageAdvancePlaybackItem> list;
    const int last = db.GetNumScenes() - 1;
    const StandardQuestDef* scene = db.GetSceneDef(last);
    const int node = scene ? scene->GetNumNodes() - 1 : 0;
    const int total = db.GetCurrencyNeededTotal();
    AddPlaybackItem(list, Type::NextScene, last, node, 0, total);
    AddPlaybackItem(list, Type::LevelStart, last, node, 0, total);
    return list;
}

std::vector<QuestStageAdvancePlaybackItem> QuestMapHelper::CalculateSequence(const StandardQuestDB& db,
                                                                             int totalCurrency, int amtWon) {
    // The balance before the game and what is left of the win to play out.
    int a = totalCurrency - amtWon;
    int w = amtWon;
    if (db.HasFinishedQuest(a) || db.GetNumScenes() == 0) return CalculateAlreadyCompleteSequence(db);

    std::vector<QuestStageAdvancePlaybackItem> list;
    int s = db.GetHighestSceneUnlocked(a);
    int n = db.GetHighestNodeUnlocked(s, a);
    AddPlaybackItem(list, Type::NextScene, s, n, 0, a);
    AddPlaybackItem(list, Type::LevelStart, s, n, 0, a);

    for (int pass = 0; pass < kMaxPasses && totalCurrency - a > 0; ++pass) {
        const int b = db.GetCurrencyNeededForNode(s, n);
        if (a + w < b) {
            AddPlaybackItem(list, Type::Countup, s, n, w, a);
            break;
        }
        AddPlaybackItem(list, Type::Countup, s, n, b - a, a);
        AddPlaybackItem(list, Type::NodeComplete, s, n, 0, 0);
        w -= b - a;
        ++n;
        if (n >= db.GetSceneDef(s)->GetNumNodes()) {
            ++s;
            if (s >= db.GetNumScenes()) {
                AddPlaybackItem(list, Type::QuestComplete, s, 0, 0, 0);
                break;
            }
            AddPlaybackItem(list, Type::NextScene, s, 0, 0, 0);
            n = 0;
        } else if (w > 0) {
            AddPlaybackItem(list, Type::Advance, s, n, 0, 0);
        }
        a = b;
    }
    return list;
}
