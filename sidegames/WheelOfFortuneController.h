#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/anim/Curve.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/services/backend/Records.h"
#include "sidegames/WOF_Segment.h"

class Buttoner;
class UI_GenericSetup;

// The wheel of fortune ("scene_wheel_of_fortune"), opened by a spinner item: two prize wheels
// turning together, one spin a visit, and a paid upgrade to the second (super) wheel.
class WheelOfFortuneController : public UI_Screen_Base {
public:
    static constexpr const char* kUpgradeProductID = "upgrade.superspinner";
    static constexpr float kSegmentDegrees = 3.6f;

    eng::Ref<UI_GenericSetup> genericUI;
    DefRef<AudioPlayerDef> spinSound, tickSound;
    float spinSoundMinVel = 0, spinSoundMaxVel = 360;
    eng::AnimationCurve camMoveCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::Ref<eng::Camera> cam;
    WOF_WheelCamParams camParams1, camParams2;
    float camMoveSpeed = 0.5f;
    eng::Prefab awardCardPrefab;
    eng::Prefab winPopupPrefab;
    eng::Ref<eng::Transform> popupHolder;
    eng::Ref<Buttoner> buttonSpin, buttonQuit, buttonUpgrade;
    eng::Ref<eng::GameObject> upgradeSashGO;
    eng::Ref<eng::Text> buttonUpgradeText;
    eng::Prefab segmentPrefab;
    std::vector<std::shared_ptr<eng::Material>> colorMaterials;
    std::shared_ptr<eng::Material> overlayMaterial;
    WOF_WheelParams wheelParams1, wheelParams2;
    std::vector<eng::Ref<eng::GameObject>> tickerGOs;
    eng::AnimationCurve tickerAnimCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    float tickerRotMultiplier = 20;
    float tickerMaxAng = 3.6f;
    float slowdownFriction = 60;
    float startVel = 120;
    float waitTimeMin = 1, waitTimeMax = 2;
    float cardScale = 1;

    // Run time.
    std::vector<WOF_Wheel> wheels;
    float movingT = 0;
    bool movingToNewWheel = false;
    int currentWheelIndex = 0;
    bool canUpdate = false;
    int currentSegment = 0;
    std::optional<LootBoxWinDef> currentLootBoxItem;
    float spinAng = 0;
    float spinVel = 0;
    float spinFriction = 0;
    std::string itemInventoryID;
    int state = 0;  // 0 turning, 1 stopped
    float cameraMoveT = 0;
    bool moveCam = false;
    eng::Vector3 camToPos, camLookAtToPos;
    eng::Ref<AudioSysPlayer> spinLoopPlayer;
    int currentSegType = 0;
    float currentAnglePastSeg = 0;
    float tickerT = 0;
    // Set from Upgrade until the purchase's answer has run its course; Spin waits for it.
    bool purchasePending = false;
    bool spinPressed = false;

    void Start() override;
    void Update() override;

    void StartPostPlayfab();
    eng::Routine StartPostPlayfabCR();
    void CreateWinDefs(int index);
    void DeleteSegments(int index);
    void BuildSegList(int index);
    void BuildSegments(int index);
    void AddCard(int areaIndex, eng::Transform* mount, const LootBoxWinDef& win);
    void DoReset();
    void SpinPressed();
    static eng::Routine SpinPressedCR(eng::Ref<WheelOfFortuneController> self);
    static eng::Routine DoAwardCR(eng::Ref<WheelOfFortuneController> self);
    void CaclulateSeg();
    int GetStartOfCurrentSegment() const;
    void UpdateOverlays();
    void UpdateSfx();
    void UpdateCam();
    void StartWinPopup(const LootBoxWinDef& win);
    void UpgradePressed();
    void PurchaseSuccess(const svc::backend::CatalogItem& item);
    void PurchaseFail(const svc::backend::CatalogItem& item, const std::string& error);
    void UpgradeComplete();
    static std::optional<svc::backend::CatalogItem> GetItem();
    void QuitPressed();

    WOF_Wheel& GetWheel(int index) { return wheels[static_cast<size_t>(index)]; }
    WOF_WheelParams& GetWheelParams(int index) { return index == 1 ? wheelParams2 : wheelParams1; }
    const WOF_WheelCamParams& GetCamParams(int index) const { return index == 1 ? camParams2 : camParams1; }
    eng::GameObject* GetTickerGO(int index) const;

    // Why a table can't make a wheel: its percents must add up to 100, each at least 1.
    static std::optional<std::string> WheelTableProblem(const LootBoxTypeDefInner& table);
    // The contents a wheel is built from: the table's own, or its built-in ones (checked when the
    // screen's content is made) when the backend's replacement can't make a wheel.
    static const LootBoxTypeDefInner& UsableContents(const LootBoxTypeDef& table);

private:
    void ShowButton(const eng::Ref<Buttoner>& button, bool show);
};
