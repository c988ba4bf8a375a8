#pragma once
#include <string>

#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "sidegames/BalloonCannon_Balloon.h"
#include "sidegames/MinigameFrame.h"

// The balloon cannon ("scene_minigame_balloon_cannon"): a paid play puts a cloud of wandering
// balloons before the cannon and the player fires one ball; a hit prize balloon gives the prize
// drawn at the shot.
class BalloonCannonController : public MinigameFrame {
public:
    DefRef<AudioPlayerDef> fireSound, balloonPopSound, balloonPopSound_Fail;
    float postRewardWaitTime1 = 0.5f, postRewardWaitTime2 = 1, postRewardWaitTime3 = 1;
    float ballBalloonCollisionRadius = 0.5f;
    float launchSpeed = 4;
    float moveTime0 = 0.5f, moveTime1 = 1.5f;
    float moveVel0 = 0.05f, moveVel1 = 0.2f;
    int numBalloons = 12;
    float balloonRadius = 0.1f;
    float pushMultiplier = 0.01f;
    float percentChanceOfContainingPrize = 50;
    eng::Ref<eng::GameObject> panelButtonPlay, panelButtonFire;
    eng::Prefab cannonBallPrefab;
    eng::Ref<BalloonCannon_Cannon> cannon;
    eng::Ref<eng::Transform> balloonCentre;
    eng::Prefab balloonPrefab;
    eng::Ref<Buttoner> buttonFire;
    // The development simulation's counters and results.
    int numGames = 0, numWins = 0, tokensSpent = 0, coinsWon = 0, bingoTokensWon = 0;
    float coinsPerGame = 0, bingoTokensPerGame = 0, coinsPerToken = 0, bingoTokensPerToken = 0;
    int numTests = 1000;
    int state = 0;  // 0 idle or waiting for Fire, 1 ball in flight, 2 prize balloon hit, 3 lost

    int session_numplays = 0, session_numWins = 0, session_numLosses = 0;

    int GetCost() const override;
    void Update() override;

    void ResetGame();
    void DeleteAll();
    void InitBalloons();
    void FirePressed();
    void LaunchCannonball();
    void CreateWinDefs();
    void UpdateBalloons();
    void Collide3D(BalloonCannon_Balloon* a, BalloonCannon_Balloon* b);
    eng::Routine ResetGameCR();
    void TestAutoPlay();

protected:
    std::string ModeText() const override { return "BalloonCannon"; }
    void InitSessionStats() override;
    int SessionPlays() const override { return session_numplays; }
    int SessionWins() const override { return session_numWins; }
    void AddPlaysToStats() override;
    void BindButtons() override;
    void BackgroundReady() override;
    void PlayPaid() override { ResetGame(); }

private:
    void ResolveShot();
    void ShowPlayPanel(bool show);
};
