#pragma once
#include <string>
#include <vector>

#include "bingo/WinCardData.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "progression/StorylineNode.h"

class Buttoner;
class EndLevelWinCard;

// The bingo screen's panel after a game: pays the three prize lines at once, counts the game into
// progress, statistics, challenges and the game event, writes the backend statistics, shows the
// prizes pouring out of the pot onto the prize cards, and on Next saves and opens the mode's screen.
class InGameLevelOver : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> removeAdsGO;
    eng::Ref<eng::GameObject> baseGO;
    eng::Ref<Buttoner> skipButton;
    eng::Ref<Buttoner> nextButton;
    DefRef<AudioPlayerDef> soundPotOpen, soundObjectToPot, soundWinCardAppear;
    StorylineNode noFacebookLinkStorylineNode;
    StorylineNode gameEventCompletedStorylineNode;
    StorylineNode gameEventFailedStorylineNode;
    std::vector<eng::Ref<eng::Transform>> toPositions_NormalMode;
    std::vector<eng::Ref<EndLevelWinCard>> winCards;
    std::vector<WinCardData> winCardDataList;
    bool canShowIntersitial = false;
    WinCardData prizeToUpgrade;
    int questAmtWon = 0;

    void Awake() override;

    // Hides the panel and the remove-ads notice (every game, simulated ones too).
    void InitFromController();
    void StartEndSequence();
    // The three prize lines of the current tally, mode, bet and boosters; nothing is paid or shown.
    static std::vector<WinCardData> AutoPlay_CalcResults();
    void NextButtonPressed();
    void SkipButtonPressed();
    // Leaves the game after a lost connection: nothing is paid or saved.
    void InternetNotAvailable_Continue();
    void EnableContinue(bool on);
    void EnableSkip(bool on);
    // Segment 1 decides over 2 over 3; the frequency only switches the interstitial on or off.
    static bool CanShowInterstitial();

    // The count-up of a prize card to total over 2 s: the step, and the wait between steps. A total
    // of 0 shows 0 at once.
    static int CountUpStep(int total);
    static float CountUpWait(int total, int step);

    void FinishUpAndGoToNextScene();

private:
    void SetWinCardData_Generic();
    void GiveOutWins();
    void UpdateSavedStats();
    void WriteBackendStats();
    void SendTelemetry();
    void AfterPots();
    void TestFeatureUnlocks(bool& shown);
    void TestShopItemUnlocks(bool& shown);
    void TestGameEventResult();
    void TestSocialLinkReminder();
    void ShowStoryline(const StorylineNode& node);
    void PlaySound(AudioPlayerDef* sound) const;
    // One collectible from the pot to prize card `line`.
    void LaunchCollectible(int line);

    eng::Routine WinCardsCR();
    eng::Routine EmptyPotCR(int line);
    eng::Routine CountUpCR(int line);

    bool afterPotsDone_ = false;
};
