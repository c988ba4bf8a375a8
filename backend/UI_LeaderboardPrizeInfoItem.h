#pragma once
#include <string>
#include <vector>

#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One line of the leaderboards' prize panel: a rank range, the prize's picture and its table's name.
class UI_LeaderboardPrizeInfoItem : public eng::Behaviour {
public:
    eng::Ref<eng::Image> prizeImage;
    eng::Ref<eng::Text> prizeInfoText;
    eng::Ref<eng::Text> infoText;
    eng::Ref<KXAnim::Animer> fadeInOutAnimer;
    eng::Ref<eng::Image> positionImage;
    std::vector<std::string> positionImages;  // one per rank row index
};
