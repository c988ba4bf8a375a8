#pragma once
#include <functional>
#include <string>

#include "economy/PowerupType.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace KXAnim {
class Animer;
}
class UI_PowerupsPopup;

// One of the popup's three slots: buys a random power-up draw in coins (standard) or power-up
// tokens (premium) and shows what it holds as a live 3D preview.
class UI_PowerupItem : public UI_ScrollerBase {
public:
    DefRef<AudioPlayerDef> particlesSound;
    DefRef<AudioPlayerDef> spinnerSound;
    DefRef<AudioPlayerDef> buyStandardSound;
    DefRef<AudioPlayerDef> buyPremiumSound;
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<eng::GameObject> powerupGO;
    eng::Ref<eng::GameObject> notSelectedGO;
    eng::Ref<eng::GameObject> powerupNamePanel;
    eng::Ref<eng::Text> powerupName;
    eng::Ref<Buttoner> buttonBuyStandard;
    eng::Ref<Buttoner> buttonBuyPremium;
    eng::Ref<eng::Text> buyStandardText;
    eng::Ref<eng::Text> buyPremiumText;
    eng::Ref<eng::Text> buyStandardAmtText;
    eng::Ref<eng::Text> buyPremiumAmtText;
    eng::Ref<eng::ParticleSystem> selectedParticles;
    eng::Ref<KXAnim::Animer> buyOverlayAnimer;

    int index = 0;
    PowerupType powerupType = PowerupType::None;
    eng::Ref<UI_PowerupsPopup> controller;
    std::function<void(int)> buyFailAction;  // takes the purchase-overlay tab
    PowerupType selectedPowerupTypeWhileChoosing = PowerupType::None;
    bool isChoosing = false;
    // From the paid answer to the end of the draw's reveal.
    bool isDrawing = false;
    PowerupType oldpowerupType = static_cast<PowerupType>(-99999);
    int oldStandardCost = -99999;
    int oldPremiumCost = -99999;

    static constexpr float kDrawStepSeconds = 0.5f;

    void InitFromController(UI_PowerupsPopup* popup, int slotIndex, std::function<void(int)> buyFail);
    void Update() override;

    PowerupType GetSelectedPowerupType() const;
    // Nothing drawn: None or QuestionMark.
    static bool IsEmpty(PowerupType type) { return type == PowerupType::None || type == PowerupType::QuestionMark; }
    int GetStandardCost() const;
    int GetPremiumCost() const;
    static PowerupType GetRandomPowerupType_Standard();
    static PowerupType GetRandomPowerupType_Premium();
    void BuyStandardPressed() { Buy(false); }
    void BuyPremiumPressed() { Buy(true); }
    // The draw's reveal, run on the process-wide routine host: spinner, question mark, the drawn one.
    static eng::Routine StartSelectPowerup(eng::Ref<UI_PowerupItem> item, PowerupType newOne);
    void SelectPowerup();
    void SetButtonText();

private:
    void Buy(bool premium);
    void ShowBuyButtons(bool show);
};
