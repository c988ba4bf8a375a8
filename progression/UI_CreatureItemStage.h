#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The picture of one growth level of a creature card, tinted and patterned per creature.
class UI_CreatureItemStage : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Image>> tintImages1;
    std::vector<eng::Ref<eng::Image>> tintImages2;
    eng::Ref<eng::Image> patternImage;
    eng::Ref<eng::Image> crackedPatternImage;

    void SetColors(eng::Color a, eng::Color b);
    void SetImages(const std::string& a, const std::string& b);
};
