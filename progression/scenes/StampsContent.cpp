/*
 * Builds the stamp book screen and the three templates its list is made of: a title strip, a row
 * and a single stamp. The screen's list starts empty, and its content object is handed to
 * UI_Stamps as the parent for the items. The sizes below are tied together, so changing one can
 * break the fit of a row or of the whole page.
 */
#include "progression/scenes/StampsContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "progression/UI_StampItem.h"
#include "progression/UI_Stamps.h"

using namespace UIAuthoring;

namespace {

constexpr float kRowWidth = 1000;
// Six rows and three titles fit between the bars at once: the terminal front end does not scroll.
constexpr float kStampWidth = 320;
// Six rows of 130 and three titles of 38 take 894 in height, before the gaps between them.
constexpr float kStampHeight = 130;

eng::GameObject* BuildTitleSpacer() {
    auto* root = eng::GameObject::Create("StampTitle");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, 38};
    root->AddComponent<UI_StampItemTitleSpacer>()->titleText =
        Label("Title", root->transform(), "", {0, 0}, {kRowWidth, 38}, 34);
    return root;
}

eng::GameObject* BuildRow() {
    auto* root = eng::GameObject::Create("StampRow");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kStampHeight};
    auto* layout = root->AddComponent<eng::HorizontalLayoutGroup>();
    // Three stamps of 320 with two gaps of 10 take 980 of the row's 1000, so a fourth does not
    // fit.
    layout->spacing = 10;
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    root->AddComponent<UI_StampItemHorizGroup>();
    return root;
}

eng::GameObject* BuildStamp() {
    auto* root = eng::GameObject::Create("StampItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kStampWidth, kStampHeight};
    auto* item = root->AddComponent<UI_StampItem>();
    eng::Transform* t = root->transform();
    // The picture and its rim tilt together; the texts stay level to be read.
    auto* tilt = Node("Rotation", t, {-95, 0}, {110, 120});
    item->rotationGO = tilt->transform();
    item->outerRimImage = Picture("Rim", tilt->transform(), "UI/stamp_rim", {0, 0}, {110, 120});
    auto* picture = Node("Picture", tilt->transform(), {0, 0}, {90, 100})->AddComponent<eng::RawImage>();
    // Lets touches pass through the picture to what lies behind it.
    picture->raycastTarget = false;
    item->rawImage = picture;
    // The text column spans x -30 to 160, the stamp's right edge, and the picture ends at -40, so
    // the two stay 10 apart while level.
    item->titleText = Label("Title", t, "", {65, 40}, {190, 38}, 26);
    item->descriptionText = Label("Owned", t, "", {65, 0}, {190, 38}, 26);
    item->valueText = Label("Value", t, "", {65, -40}, {190, 38}, 26);
    item->rimColors = {eng::Color(0.55f, 0.75f, 0.9f, 1), eng::Color(0.95f, 0.75f, 0.25f, 1),
                       eng::Color(0.85f, 0.3f, 0.8f, 1)};
    // The ease alone would be flat, from 0 to 0. The key added at 0.5 lifts the middle to 1, so
    // the curve rises and falls back to 0 and leaves no lasting change.
    item->addedCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 0);
    item->addedCurve.AddKey(0.5f, 1);
    item->addedCurveMultiplier = 0.2f;
    item->addedTime = 0.5f;
    return root;
}

void Build() {
    auto* root = ScreenRoot("Stamps");
    // Children are made from back to front: the background first, then the list, the bars and the
    // total.
    Background(root->transform(), "UI/background_stamps", eng::Color(0.25f, 0.2f, 0.3f, 1));
    auto* screen = root->AddComponent<UI_Stamps>();
    eng::ScrollRect* scroll = VerticalScrollList("Book", root->transform(), 20, 350, 20, 230, 4);
    screen->itemsParentTransform = scroll->content->transform();
    screen->genericUI =
        Furniture(root->transform(), "Stamp Book", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
    // On the top bar's free side, so it reads over the bar.
    screen->totalValueText = Label("TotalValue", root->transform(), "", {330, 845}, {400, 50}, 32);
}

}  // namespace

void StampsContent::RegisterScene() {
    eng::PrefabRegistry::Register({"stampUItitleSpacer", BuildTitleSpacer});
    eng::PrefabRegistry::Register({"stampUIItemHorizGroup", BuildRow});
    eng::PrefabRegistry::Register({"stampUIItem", BuildStamp});
    eng::SceneRegistry::Register(SystemConsts::scene_view_stamps, Build);
}
