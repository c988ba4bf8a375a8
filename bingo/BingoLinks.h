#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"

class BingoController;
class BingoRackController;
class BingoCountdownController;
class BingoPotController;
class BingoNumBingos;
class CalledNumbersCardType2;
class IngameAutoPlay;
class BackgroundSceneHolder;
class DauberAnimatorController;
class InGameLevelOver;
class IngameHud;
class UI_GenericSetup;

// The game scene's reference holder: the parts of a game find one another through it.
class BingoLinks : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<IngameAutoPlay> autoPlay;
    eng::Ref<eng::Transform> cardGenerateCentre;
    eng::Ref<InGameLevelOver> levelOver;
    eng::Ref<IngameHud> hud;
    eng::Ref<BingoCountdownController> countdownController;
    eng::Ref<BingoPotController> potController;
    eng::Ref<BingoController> controller;
    eng::Ref<BingoRackController> rackController;
    eng::Ref<BingoNumBingos> numBingosController;
    eng::Ref<DauberAnimatorController> dauberAnimatorController;
    eng::Ref<BackgroundSceneHolder> backgroundSceneHolder;
    eng::Ref<CalledNumbersCardType2> calledNumbersCardType2;
    eng::Ref<eng::Transform> chestInnerPos;
    // By BingoCardPickupType: 0 ticket, 1 token, 2 game-event token, 3 bingo.
    std::vector<eng::Prefab> collectiblePrefabs;
    // The first is the power-up flight.
    std::vector<eng::Prefab> powerupEffectPrefabs;
    eng::Prefab cardClickedPrefab;
    eng::Prefab cardClickedAndDaubedPrefab;
    eng::Prefab cardPrefab;
    eng::Prefab endLevelWinCard;
    eng::Prefab ingameBoostCard;
    eng::Ref<eng::Camera> mainCam;
    eng::Prefab fullHouseBingoPopup;
    eng::Prefab patternsBingoPopupAnim;
    eng::Ref<eng::GameObject> bannerBackGO;
    eng::Ref<eng::GameObject> boostActiveGO;

    // The holder of the current scene, looked up when none is cached or the cached one is gone.
    static BingoLinks* Inst() {
        if (BingoLinks* cached = instance_.Get()) return cached;
        return Lookup();
    }
    // A simulation is running: visuals and sounds are skipped. (Asked at every daub of a simulated
    // game, so kept inline.)
    static bool IsAutoPlaying();

    // Instantiates under parent keeping world placement, then world position pos, local rotation
    // identity, local scale 1.
    static eng::GameObject* GenerateMonoPrefab(const eng::Prefab& prefab, eng::Vector3 pos, eng::Transform* parent);
    // The same with a local position.
    static eng::GameObject* GenerateMonoPrefabLocal(const eng::Prefab& prefab, eng::Vector3 pos,
                                                    eng::Transform* parent);

private:
    static BingoLinks* Lookup();
    static eng::Ref<BingoLinks> instance_;
};

#include "bingo/IngameAutoPlay.h"

inline bool BingoLinks::IsAutoPlaying() {
    BingoLinks* links = Inst();
    IngameAutoPlay* autoPlay = links ? links->autoPlay.Get() : nullptr;
    return autoPlay && autoPlay->isActive;
}
