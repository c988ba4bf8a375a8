/*
 * Builds the player profile overlay: a panel with photo and name, four lines of numbers below it,
 * a loading cover and a top bar with a close button. All values start empty, and
 * UI_ViewPlayerProfile receives the references needed to fill them. The cover is left active, so
 * the overlay opens in its loading state.
 */
#include "menus/scenes/ViewProfileContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_ViewPlayerProfile.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

using namespace UIAuthoring;

namespace {

// Makes a caption and a value on one line but returns only the value, as the caption never
// changes. The caption covers -480 to 80 and the value 170 to 470.
eng::Text* Number(eng::Transform* parent, const std::string& name, const std::string& label, float y) {
    Label(name + "Label", parent, label, {-200, y}, {560, 80}, 38)->alignment = eng::TextAnchor::MiddleLeft;
    eng::Text* value = Label(name, parent, "", {320, y}, {300, 80}, 38);
    value->alignment = eng::TextAnchor::MiddleRight;
    return value;
}

void Build() {
    auto* root = eng::GameObject::Create("ProfileOverlay");
    root->AddComponent<eng::Canvas>()->sortingOrder = 20;  // over the settings overlay that opens it
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    Filled("Backdrop", root->transform())->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.1f, 0.2f, 0.95f);
    auto* profile = root->AddComponent<UI_ViewPlayerProfile>();
    eng::Transform* r = root->transform();

    auto* panelGO = Node("PlayerDetails", r, {0, 300}, {1000, 300});
    // The same component as in the settings overlay, but with only the photo and name assigned.
    // Its other fields stay unset here, so code in the panel has to check them before use.
    auto* panel = panelGO->AddComponent<SettingsUserDetailsPanel>();
    auto* photo = Node("Photo", panelGO->transform(), {-370, 0}, {200, 200})->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
    panel->userPhotoRawImage = photo;
    panel->userNameText = Label("UserName", panelGO->transform(), "", {120, 40}, {700, 80}, 48);
    profile->userDetailsPanel = panel;

    // Lines are 80 high and 100 apart, which leaves 20 between them. The first one reaches up to
    // 100, below the panel's lower edge at 150.
    profile->textTotalBingos = Number(r, "TotalBingos", "Bingos", 60);
    profile->textHRBingosWon = Number(r, "HRBingos", "High Roller Bingos", -40);
    profile->textGamesPlayed = Number(r, "GamesPlayed", "Games Played", -140);
    profile->textStampValue = Number(r, "StampValue", "Stamp Value", -240);

    // Created after the numbers it is meant to cover, and not hidden here, unlike the spinner of
    // the VIP board.
    auto* loading = Filled("Loading", r);
    loading->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.7f);
    Label("Text", loading->transform(), "Loading...", {0, 0}, {600, 100}, 48);
    profile->loadingOverlay = loading;

    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = r;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "Profile";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    profile->genericUI = setup;
}

}  // namespace

void ViewProfileContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_view_profile, Build); }
