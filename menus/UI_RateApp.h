#pragma once
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "progression/StorylineNode.h"

struct RateAppItem;
class BingoLinks;

// The rate-the-app prompt of the game screen: on each test it counts, and shows the last rate
// entry authored for that count as a story popup over the game. An authored event calls Test.
class UI_RateApp : public eng::Behaviour {
public:
    DefRef<StorylineNode> rateAppNode;

    void Test();
    void Show(int entryIndex);
    static BingoLinks* Links();
    // The global database's rate entries, in order.
    static std::vector<const RateAppItem*> Entries();
};
