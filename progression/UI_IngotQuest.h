#pragma once
#include <functional>
#include <vector>

#include "foundation/anim/UI_Render3DPrefabBase.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "progression/StorylineNode.h"
#include "progression/UI_IngotQuestPattern.h"

// The ingot quest's panel: the claim display (ingots found and not claimed), the main display (the
// current quest, its progress toward the prize chest, the swap and Play) and the wait display (a
// pause on the server clock running).
class UI_IngotQuest : public UI_Render3DPrefabBase {
public:
    eng::Ref<eng::Slider> sliderA;
    eng::Ref<eng::Text> totalValueText;
    eng::Ref<eng::Text> questText;
    eng::Ref<eng::Text> sliderText;
    eng::Ref<eng::GameObject> mainPanelGO;
    eng::Ref<eng::GameObject> claimPanelGO;
    eng::Ref<eng::Text> waitText;
    eng::Ref<eng::GameObject> waitPanelGO;
    eng::Ref<eng::Text> claimText;
    eng::Ref<Buttoner> buttonClaim;
    eng::Ref<Buttoner> buttonSwapQuest;
    eng::Ref<UI_IngotQuestPattern> patternImage;
    eng::Ref<eng::RawImage> locationRawImage;
    eng::Ref<UI_GenericSetup> genericUI;
    std::vector<eng::Ref<UI_IngotQuestPattern>> claimPatterns;
    DefRef<StorylineNode> storylineOpenChest;
    eng::Ref<eng::RawImage> chestRawImage;
    std::string ingotClaimedPopupPrefab;  // UI_IngotClaimedPopup template
    eng::Ref<eng::Transform> ingotClaimedPopupHolder;

    bool showingWait = false;
    std::function<void()> updateCB;

    void InitFromController(std::function<void()> callback);
    void Refresh();
    void ShowContinue(bool show);
    void ClaimClicked();
    void SwapQuestClicked();
    void PlayClicked();
    void UpdateWaitText();
    void UpdateNoAdsAvailable();

    void Update() override;
    void OnDestroy() override;

    // Claim patterns shown at most, however many ingots were found.
    static constexpr int kMaxClaimPatternsShown = 4;

private:
    void LoadLocationPicture();
    eng::Routine ShowPrizeCR(std::shared_ptr<bool> granted);
    // Bumped by every load, so that a picture arriving after a newer quest was drawn is dropped.
    int locationLoad_ = 0;
    eng::Prefab chestPrefab_;  // the prize chest's model, looked up once
};
