#pragma once
#include <string>
#include <vector>

#include "economy/InventoryItemDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/anim/Animer.h"
#include "foundation/anim/ChestOpener.h"
#include "foundation/anim/PosRot.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/anim/Curve.h"
#include "platform/anim/Spline.h"
#include "platform/engine/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

class UI_GenericSetup;

// The chest-opening screen: the chest's model, up to two prize-size upgrades by rewarded videos,
// the consume on the backend, the prizes drawn and paid at once, one flying card per prize, and
// the offer to open the next chest.
class UI_OpenConsumable : public UI_Screen_Base {
public:
    static constexpr int kMaxChestLevel = 2;
    static constexpr float kUpgradeSeconds = 2;

    eng::Ref<UI_GenericSetup> genericUI;
    float itemsAppearDelay = 1;
    float timeBetweenItems = 0.3f;
    eng::Ref<eng::Transform> chestHolder;
    eng::Prefab awardCardPrefab;
    DefRef<AudioPlayerDef> upgradeChestSound;
    DefRef<AudioPlayerDef> chestParticlesSound;
    eng::Ref<eng::ParticleSystem> upgradeChestParticles;
    eng::Ref<eng::Transform> chestParticleHolder;
    eng::Ref<KXAnim::Animer> animerCamera;
    eng::Ref<eng::SplineCursor> fanCurve;
    eng::Ref<Buttoner> upgradeChestButton;
    eng::Ref<Buttoner> openChestButton;
    eng::Ref<Buttoner> skipButton;
    eng::Ref<Buttoner> exitButton;
    eng::Ref<Buttoner> openAnotherChestButton;
    eng::Ref<eng::GameObject> upgradeText;
    eng::Ref<eng::GameObject> upgradeHolder;
    std::string testItemDef;
    eng::Ref<eng::Transform> cardStartPosition;
    eng::Ref<eng::Text> currentLevelText;
    eng::Ref<eng::Image> currentLevelBar;
    eng::Gradient currentLevelBarGradient;
    PosRot chestPosRot;
    eng::Ref<eng::GameObject> openAnotherBox;
    eng::Ref<eng::Text> openAnotherChestText;
    int consumable_maxUpgradeLevel = 2;  // authored, not consulted: the limit is kMaxChestLevel

    const InventoryItemDef* invItemDef = nullptr;
    std::string itemInventoryID;
    bool rewardAdIsAvailable = false;
    int currentChestLevel = 0;
    float chestBarLevel = 0;
    int numAdsWatched = 0;
    bool isDoingUpgradeSequence = false;
    eng::Coroutine awardRoutine;  // on the persistent routine host
    eng::Ref<ChestOpener> currentChest;
    std::vector<LootBoxWinDef> winDefs;
    bool cameFromUI = false;

    void Start() override;
    void Update() override;
    void StartPostPlayfab();
    void StartSequence();
    void SetChest();
    void SetChestPositions();
    void RemoveOldChestItems();
    void UpdateChestlevel();
    void UpdateNoAdsAvailable();
    void OpenChestClicked();
    void DoOpenChest();
    void UpgradeChestClicked();
    static eng::Routine UpgradePressedCR(eng::Ref<UI_OpenConsumable> screen);
    void AwardItems();
    // The prizes of the chest's table drawn at the level.
    static std::vector<LootBoxWinDef> CreateWinDefs(const InventoryItemDef& def, int level);
    static eng::Routine AwardItemsCR(eng::Ref<UI_OpenConsumable> screen);
    void SkipClicked();
    void EndOfRewardSequence();
    void SetNextItem();
    void OpenAnotherClicked();
    void ExitClicked();
    ChestOpener* GetChest() const { return currentChest.Get(); }
    void StopAwardRoutine();
    void ShowUpgradeChestButton(bool show);
    void ShowOpenChestButton(bool show);
    void ShowExitButton(bool show);
    void ShowSkipButton(bool show);
    void ShowOpenAnotherChestBox(bool show);

    // Draws, pays, reports and saves one opened chest; needs no screen, so a consume answered
    // after the screen went still gives the player the chest's prizes.
    static std::vector<LootBoxWinDef> AwardAndSave(const InventoryItemDef& def, int level, int numAdsWatched,
                                                   bool rewardAdIsAvailable);

private:
    void Show(const eng::Ref<Buttoner>& button, bool show);
    bool holderShown_ = true;
    bool holderKnown_ = false;
};
