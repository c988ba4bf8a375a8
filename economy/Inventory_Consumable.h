#pragma once
#include <string>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

class UI_Inventory;

// A consumable panel: every unit the player holds of one item (a chest or another openable item),
// the expiry of the first instance met, and the button that opens it.
class Inventory_Consumable : public UI_ScrollerBase {
public:
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<Buttoner> buttonerOpen;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Text> multiplierText;
    eng::Ref<eng::Text> expiresText;
    eng::Ref<eng::GameObject> expiresGO;
    std::string consumableID;
    int index = -1;
    int multiplierAmt = 0;
    eng::Ref<UI_Inventory> controller;
    std::string playfabInstanceID;
    int lastTimeSeconds = -99999;

    void Awake() override;
    void Update() override;
    void InitFromController(UI_Inventory* controller, int index, const std::string& itemID,
                            const std::string& instanceID);
    void IncreaseMultiplier();
    void OpenPressed();
    void SetExpiresActive(bool active);
    const std::string& GetConsumableID() const { return consumableID; }

private:
    void UpdateExpiry();
    bool expiryProblemLogged_ = false;
};

// The placeholder for an owned item this build does not define: its button leads to the store page.
class Inventory_ConsumableNotAvailable : public UI_ScrollerBase {
public:
    eng::Ref<Buttoner> buttonerOpen;
    std::string itemID;

    void InitFromController(const std::string& itemID);
};
