/*
 * Builds the placeholder store overlay in code and shows which tab was asked for. RegisterScene
 * stores a builder that creates the canvas, the generic setup and the label, then links the last
 * two to the component. Start later reads the tab parameter, fills the label and finishes the
 * generic UI inside the LoginStart callback.
 */
#include "economy/PurchasingOverlayPlaceholder.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

void PurchasingOverlayPlaceholder::Start() {
    openedOnTab = ScreenTransfer::GetParamInt();
    static const char* const kTabs[] = {"Bingo Tokens", "Coins", "Power-Up Tokens"};
    // Parameter 1 shows "Coins"; a number outside 0 to 2, such as 7, is shown as it is.
    const std::string tab = openedOnTab >= 0 && openedOnTab <= 2 ? kTabs[openedOnTab] : std::to_string(openedOnTab);
    if (auto* t = tabText.Get()) t->text = "Store (placeholder): " + tab;
    // The callback may run after the overlay has been destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    eng::Ref<PurchasingOverlayPlaceholder> self(this);
    LoginStart([self] {
        auto* s = self.Get();
        if (!s) return;
        s->GenerateOverlayLoader();
        if (auto* g = s->genericUI.Get()) g->InitFromController();
    });
}

void PurchasingOverlayPlaceholder::RegisterScene() {
    // An overlay registered earlier under this name is kept.
    if (eng::SceneRegistry::Has(SystemConsts::scene_purchasing_overlay)) return;
    eng::SceneRegistry::Register(SystemConsts::scene_purchasing_overlay, [] {
        auto* root = eng::GameObject::Create("PurchasingOverlay placeholder");
        root->AddComponent<eng::Canvas>()->sortingOrder = 10;  // over the screen it opened on
        root->AddComponent<eng::CanvasScaler>();
        root->AddComponent<eng::RectTransform>();
        eng::AsRect(root)->Stretch();
        auto* setup = root->AddComponent<UI_GenericSetup>();
        setup->parentTransform = root->transform();
        setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
        setup->topBarText = "Store";
        setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
        setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
        auto* overlay = root->AddComponent<PurchasingOverlayPlaceholder>();
        overlay->genericUI = setup;
        // The label starts empty because the tab is known only when Start runs.
        overlay->tabText = UIAuthoring::Label("Tab", root->transform(), "", {0, 0}, {1000, 100}, 44);
    });
}
