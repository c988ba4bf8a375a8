#pragma once
#include <functional>

#include "economy/ShopItemDef.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "platform/ui/Graphic.h"

class Buttoner;
class UI_GenericSetup;

// One cosmetic item of the shop: its live 3D picture, name, price or lock, and whether it is owned
// and selected. A press buys it (coins and tokens on the server, real money through the store) or
// selects it once owned.
class UI_ShopItem : public UI_ScrollerBase {
public:
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<Buttoner> buttoner;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::GameObject> fullSizeGO;
    eng::Ref<eng::Image> currencyImage;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Image> currencyImageCantAfford;
    eng::Ref<eng::Text> priceTextCantAfford;
    eng::Ref<eng::GameObject> buttonBuyGO;
    eng::Ref<eng::GameObject> cantAffordGO;
    eng::Ref<eng::GameObject> selectedGO;
    eng::Ref<Buttoner> buttonPlaySound;
    eng::Ref<eng::GameObject> lockGO;
    eng::Ref<eng::Text> unlockText;
    DefRef<AudioPlayerDef> boughtSound, cantBuySound, selectedSound;
    eng::Ref<eng::Image> backgroundStandard;
    eng::Ref<eng::Image> backgroundPremium;
    eng::Ref<UI_GenericSetup> genericUI;
    const ShopItemDef* def = nullptr;
    int index = 0;
    bool canPressButton = true;
    std::function<void()> onChangeCB;

    void InitFromController(int itemIndex, const ShopItemDef* itemDef, std::function<void()> changeAction,
                            UI_GenericSetup* setup);
    void Refresh();
    void ButtonPressed();
    void PlayDauberSoundPressed();
    void Update() override;

private:
    void BuyWithRealMoney();
    void BuyWithCurrency();
    void SelectOwned();
    // Owned and selected after a purchase; kept in the save file at once, since the player has paid.
    void TakeBoughtItem();
    void Changed();
};
