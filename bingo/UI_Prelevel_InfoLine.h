#pragma once
#include "platform/ui/Graphic.h"

// One prize line of the bet panel's info: tickets (0), tokens (1) or bingos (2) at the bet level.
class UI_Prelevel_InfoLine : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text1;
    eng::Ref<eng::Text> text2;
    eng::Ref<eng::Image> image1;
    eng::Ref<eng::Image> image2;
    int lastIndexInited = -1;
    int lastBetLevelMult = -1;

    // Rewrites the line only when the index or the bet level changed since the last write.
    void InitFromController(int index);
};
