#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/anim/Animer.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "progression/CreaturesItemDef.h"
#include "progression/StorylineNode.h"
#include "progression/UI_CreatureItemStage.h"

class UI_Creatures;

// A creature card: in the list it shows the creature and opens it; enlarged over the list it
// also finds food (a bingo game) and feeds the food that waits, level by level.
class UI_CreatureItem : public UI_ScrollerBase {
public:
    DefRef<AudioPlayerDef> soundFeedItem;
    DefRef<AudioPlayerDef> soundLevelUp;
    std::vector<eng::Ref<UI_CreatureItemStage>> itemStages;
    StorylineNode storylineWinPrize;
    eng::Ref<eng::RawImage> backImage;
    eng::Ref<eng::Image> backImageMask;
    eng::Ref<Buttoner> buttonerFindFood, buttonerFeed, buttonerOpen, buttonerClose;
    eng::Ref<eng::Text> titleText, descriptionText, barText, barTextTotal, foodAmtText;
    eng::Ref<eng::Image> fillBar, currentLevelBar;
    std::vector<eng::Ref<eng::Image>> fillBarLevels;
    eng::Ref<KXAnim::Animer> feedMeAnimer, beingFedAnimer;
    std::string advanceParticlesPrefab, crackParticlesPrefab, feedItemPrefab;
    eng::Ref<eng::Transform> feedItemPos0, feedItemPos1;
    eng::Ref<eng::GameObject> feedMeGO, findFoodGO, barsHolderGO, creatureHolderGO, lockGO;
    bool isInScroller = false;
    const CreaturesItemDef* creatureDef = nullptr;
    int creatureIndex = 0;
    eng::Ref<UI_Creatures> controller;

    void InitFromController_InScroller(UI_Creatures* owner, const CreaturesItemDef* creature, int index);
    void InitFromController_Popup(UI_Creatures* owner, const CreaturesItemDef* creature, int index);
    void RefreshItem();
    void UpdateTextAndGrowSizeEtc();
    void ShowGraphics();
    void SetImagesForLevel(int level);
    void SetButtons();
    void SetFindActive(bool findActive);
    void LoadBackTexture(int stageIndex);
    void FindFoodPressed();
    void FeedPressed();
    void OpenPressed();
    void ClosePressed();
    float GenerateFeedParticles();
    void GenerateCrackParticles();
    void GenerateAdvanceParticles();

    // The feed routine runs: the card is between its first pass and showing its buttons again.
    bool IsFeeding() const { return feeding_; }

private:
    eng::Routine FeedCR();
    eng::Routine BeingFedAfterCR(float seconds);
    void Bind(eng::Ref<Buttoner>& button, void (UI_CreatureItem::*action)());
    bool feeding_ = false;
    std::shared_ptr<eng::Texture2D> backTexture_;
};
