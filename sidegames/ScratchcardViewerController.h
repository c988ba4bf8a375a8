#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/anim/Animer.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

class Inventory_Scratchcard;
class ScratchCardScratcherArea;
class Scratcher_Game_Base;
class UI_GenericSetup;

// The card holder with its three animations: on (0), complete (1) and off (2).
class ScratchCardHolder : public eng::Behaviour {
public:
    eng::Ref<KXAnim::Animer> animerOn;
    eng::Ref<KXAnim::Animer> animerComplete;
    eng::Ref<KXAnim::Animer> animerOff;
    int lastPlayed = -1;
    void Play(int which);
};

// One button of the game picker.
class ScratchCardSelectionButton : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonOK;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Text> nameText;
    int index = 0;
    std::function<void(int)> pressedCB;

    void InitFromController(int index, std::function<void(int)> action, const std::string& title,
                            const std::string& pickerSprite);
    void ButtonOKClicked();
};

// The scratch-card screen: deals cards of one kind from the backend inventory, lets the player scratch
// or claim them, and pays a card's prizes only once the backend has consumed the card.
class ScratchcardViewerController : public UI_Screen_Base {
public:
    enum class State { None = 0, Scratching = 1 };
    static constexpr float kSecondsPerWin = 0.6f;
    static constexpr float kJackpotSeconds = 3;
    static constexpr float kCompleteSeconds = 1;
    static constexpr float kOffSeconds = 1;
    static constexpr int kMaxSwapOffers = 2;
    static constexpr int kReconcileAttempts = 5;
    static constexpr float kReconcileSeconds = 2;

    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonExit;
    eng::Ref<Buttoner> claimButton;
    eng::Ref<Buttoner> nextButton;
    std::vector<eng::Prefab> scratcherCardPrefabs;
    eng::Ref<eng::Transform> selectionButtonHolder;
    eng::Prefab selectionButtonPrefab;
    eng::Ref<ScratchCardScratcherArea> scratcher;
    eng::Ref<ScratchCardHolder> scratcherHolder;
    eng::Ref<eng::GameObject> noneAvailableGO;
    eng::Ref<eng::Text> textInfo;
    eng::Ref<eng::Transform> panelHolder;  // where the scratch-card panel is placed
    eng::Ref<Inventory_Scratchcard> inventory_Scratchcard;
    std::vector<DefRef<LootBoxTypeDef>> lootBoxVariants;
    std::vector<DefRef<LootBoxTypeDef>> lootBoxVariants_premium;
    eng::Ref<eng::GameObject> cardSelectionGO;
    eng::Ref<eng::GameObject> nextOrExitGO;
    eng::Ref<eng::GameObject> claimOrSwapGO;
    eng::Ref<eng::GameObject> watchAdForAnotherTryGO;
    eng::Ref<Buttoner> watchAdForAnotherTryButton;
    eng::Ref<eng::Transform> jackpotHolder;
    eng::Prefab jackpotAnimPrefab;
    DefRef<AudioPlayerDef> sound_jackpot;
    std::vector<eng::Color> standardSurfaceGradientColors;
    std::vector<eng::Color> premiumSurfaceGradientColors;
    eng::Ref<eng::GameObject> cardTypePickerGO;
    eng::Ref<eng::Text> cardTypeText;
    eng::Ref<Buttoner> buttonSwitchCardType;
    bool TEST_premium_scratchcards = false;

    State state = State::None;
    eng::Ref<Scratcher_Game_Base> scratcherGameCard;
    bool premium_scratchcards = false;
    int numScratchers = 0;
    int numAdsWatchedPerScratcher = 0;
    std::string lastLoadedBgName;
    std::optional<svc::backend::ItemInstance> currentItem;
    // A claim between Claim and its end (paid, refused or failed).
    bool claimRunning = false;
    // The titles and pictures of the sound card games, by game index.
    std::vector<std::string> gameTitles;
    std::vector<std::string> gamePickerSprites;

    void Start() override;
    void StartPostPlayfab();
    void OnChange() override;
    void Update() override;
    void OnDestroy() override;

    void GetScratcherCount(std::function<void()> action);
    void SetRemainingText(int count);
    std::string GetInventoryItemClass() const;
    // The uses left of the kind's items in the cached inventory (a negative count counts 0).
    static int CountCached(const std::string& itemClass);

    void NextPressed();
    void NextPressed2();
    void RemoveOldCard();
    void StartNewCard(const LootBoxTypeDef& table);

    void InitCardSelect();
    void SwitchCardTypePressed();
    void CardSelectedCB(int index);
    int GetCurrentScratchcardGameIndex();
    void UpdateCardType();

    void AnotherTryPressed();
    void ClaimPressed();
    void SetNextReady();
    void ExitPressed();

    void ShowNoneAvailable(bool show);
    void ShowClaimButton(bool show);
    void ShowNextButton(bool show);
    void ShowBackButton(bool show);
    void ShowScratcher(bool show);
    void ShowTypePicker(bool show);
    void ShowClaimOrSwap(bool show);
    void ShowNextOrExit(bool show);
    void ShowCardSelection(bool show);
    void ShowAnotherTry(bool show);
    void ShowTopBar(bool show);
    void ShowSpinner(bool show);

    // Card games whose authored cells their rules can't fill, and prize tables that don't load, are
    // left out with one log line each; so is an empty table list, with nothing to deal.
    void DropRefusedGames();

private:
    // What a claim pays: copied when Claim is pressed, so a refresh, a new card or a screen that is
    // gone meanwhile changes nothing of it.
    struct Claim {
        eng::Ref<ScratchcardViewerController> screen;
        eng::Ref<Scratcher_Game_Base> card;
        eng::Ref<ScratchCardScratcherArea> surface;
        std::vector<LootBoxWinDef> wins;
        bool premium = false;
        bool jackpot = false;
        std::string typeId;
        std::optional<svc::backend::ItemInstance> item;
    };
    Claim CopyClaim();
    std::vector<DefRef<LootBoxTypeDef>>& Variants();
    static eng::Routine SetBackgroundsCR(eng::Ref<ScratchcardViewerController> self);
    static eng::Routine DoingClaimCR(Claim claim);
    static eng::Routine PlayJackpotCR(eng::Ref<ScratchcardViewerController> screen);
    static eng::Routine AfterClaimCR(Claim claim);
    static void Consume(Claim claim);
    // After a consumption whose answer did not come: a fresh inventory tells whether the backend took
    // the card; while it can't be read, asked again a few times.
    static void Reconcile(Claim claim, std::string instanceId, int usesBefore, int attemptsLeft);
    static eng::Routine ReconcileLaterCR(Claim claim, std::string instanceId, int usesBefore, int attemptsLeft);
    static void ConsumeConfirmed(Claim claim);
    static void ConsumeFailed(const Claim& claim);
    void AfterClaimFail();
};
