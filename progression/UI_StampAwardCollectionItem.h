#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One rarity's counter on the stamp panel: stamps added since the last award over the target.
class UI_StampAwardCollectionItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textAmt;
    eng::Ref<eng::GameObject> completedGO;
    int max = 0;
    int amt = 0;

    void InitFromController(const std::string& title, int max);
    // The mark shows exactly when amt reaches max.
    void UpdateFromController(int amt);
};
