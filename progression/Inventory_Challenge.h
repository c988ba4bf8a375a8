#pragma once
#include <string>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

class SingleTimedChallenge;
class UI_Inventory;

// One timed challenge's panel of the inventory: its objective and time left, the claim of a
// completed challenge and the start of a new one.
class Inventory_Challenge : public UI_ScrollerBase {
public:
    DefRef<StorylineNode> storylineOpenChest;
    eng::Prefab newChallengeParticles;
    DefRef<AudioPlayerDef> newChallengeSound;
    DefRef<AudioPlayerDef> sound_Claim;
    DefRef<AudioPlayerDef> sound_newChallenge;
    eng::Ref<eng::Text> objectiveTitleText;
    eng::Ref<eng::Text> objectiveNumberText;
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::Text> textChallengeSize;
    eng::Ref<eng::Image> fillBarImage;
    eng::Ref<eng::Image> objectiveImage;
    eng::Ref<Buttoner> newChallengeButton;
    eng::Ref<Buttoner> newChallengeButtonFirstTime;
    eng::Ref<Buttoner> claimButton;
    eng::Ref<Buttoner> lose_newChallengeButton;
    eng::Ref<eng::RawImage> rewardImage;
    eng::Ref<eng::GameObject> panelObjective;
    eng::Ref<eng::GameObject> panelOutOfTime;
    eng::Ref<eng::GameObject> panelCompleted;
    eng::Ref<eng::GameObject> panelGetNewChallenge;
    eng::Ref<eng::GameObject> panelFirstTime;
    int index = 0;
    eng::Ref<UI_Inventory> controller;
    int lastTimerSeconds = -999999;

    void InitFromController(UI_Inventory* controller, int slotIndex);
    void InitChallenge();
    void Update() override;
    void ClaimPressed();
    eng::Routine ClaimCR();
    void NewChallengePressed();
    // The saved slot of this panel; none when the save holds no such slot.
    SingleTimedChallenge* Slot() const;

private:
    void ShowPanelOf(const SingleTimedChallenge& slot);
};
