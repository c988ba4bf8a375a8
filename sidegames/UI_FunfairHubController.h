#pragma once
#include <functional>
#include <vector>

#include "foundation/anim/Animer.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/UI_HubScreen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

class Buttoner;
class UI_GenericSetup;

// The fun-fair hub ("scene_funfair_hub"): the three mini-games with their price per play, each
// told about in a story popup before its first visit.
class UI_FunfairHubController : public UI_HubScreen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonSuperDrop, buttonCoinRoller, buttonBalloonCannon;
    eng::Ref<eng::Text> textSuperDrop, textCoinRoller, textBalloonCannon;
    DefRef<StorylineNode> storyline_SuperDrop_FirstTime;
    DefRef<StorylineNode> storyline_CoinRoller_FirstTime;
    DefRef<StorylineNode> storyline_BalloonCannon_FirstTime;
    std::vector<eng::Ref<KXAnim::Animer>> animers;
    float waitBetweenButtonsAppearing = 0.15f;

    void Start() override;
    void StartPostPlayfab();
    eng::Routine StartPostPlayfabCR();
    void SuperDropQuestPressed();
    void CoinRollerPressed();
    void BalloonCannonPressed();
    void GoToOrShowStoryline(const StorylineNode* node, std::function<void()> goToAction);
    // Runs on the process-wide host; it holds the animations weakly and stops once they are gone.
    static eng::Routine testCR(std::vector<eng::Ref<KXAnim::Animer>> animers, float wait);

    static std::string PriceLine(int cost);
};
