#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

struct BingoLineDef;

// A small 5x5 picture of an ingot pattern: one image per card cell, in the order of the
// pattern's 25 stored ticks.
class UI_IngotQuestPattern : public eng::Behaviour {
public:
    static constexpr int kMaxImages = 25;

    std::vector<eng::Ref<eng::Image>> images;
    eng::Color unsetColor = eng::Color(1, 1, 1, 0.25f);
    eng::Color setColor = eng::Color(1, 0.8f, 0.1f, 1);
    bool removeUnsetBlobs = true;

    // Colours (and, when removeUnsetBlobs, hides) each cell by the pattern's ticks; nothing for none.
    void InitFromController(const BingoLineDef* pattern);
};
