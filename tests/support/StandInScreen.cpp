/*
 * Builds simple scenes that take the place of real ones in a test. Register stores a builder for a
 * scene name; when the scene loads, the builder creates the canvas, the label and any buttons, and
 * passes them to a StandInScene component through its fields. Start then reads those fields to
 * generate the matching loader, set up the buttons and either show the won currency or save the
 * hub flag.
 */
#include "tests/support/StandInScreen.h"

#include <string>

#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/ui/RectTransform.h"

void StandInScene::Start() {
    if (kind == Kind::Overlay)
        GenerateOverlayLoader();
    else
        GenerateUILoader();
    // A hub gets no furniture from the builder, so the reference is empty there and this step is
    // skipped.
    if (auto* g = genericUI.Get()) g->InitFromController();
    if (kind != Kind::Hub) {
        // Overlays keep the label text the builder gave them; a screen's is replaced, for example
        // by "Quest currency won: 5" under its name.
        if (label && kind == Kind::Screen)
            label->text =
                sceneName + " stand-in\nQuest currency won: " + std::to_string(ScreenTransfer::amtQuestCurrencyWon);
        return;
    }
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void StandInScene::Register(const std::string& scene, bool hub) { Register(scene, hub ? Kind::Hub : Kind::Screen); }

void StandInScene::Register(const std::string& scene, Kind kind) {
    eng::SceneRegistry::Register(scene, [scene, kind] {
        const std::string objectName = scene + " stand-in";
        auto* root = eng::GameObject::Create(objectName);
        auto* canvas = root->AddComponent<eng::Canvas>();
        if (kind == Kind::Overlay) canvas->sortingOrder = 20;  // over the screen or overlay it opened on
        root->AddComponent<eng::CanvasScaler>();
        root->AddComponent<eng::RectTransform>();
        eng::AsRect(root)->Stretch();
        auto* standIn = root->AddComponent<StandInScene>();
        // Start branches on kind and uses sceneName, label and genericUI, so the builder must fill
        // them before Start runs.
        standIn->kind = kind;
        standIn->sceneName = scene;
        // A label, so the terminal front end shows where the test arrived.
        auto* labelGo = eng::GameObject::Create("Label", root->transform());
        labelGo->AddComponent<eng::RectTransform>();
        eng::AsRect(labelGo)->Stretch();
        auto* text = labelGo->AddComponent<eng::Text>();
        text->text = objectName;
        text->fontSize = 48;
        text->alignment = eng::TextAnchor::MiddleCenter;
        standIn->label = text;
        if (kind == Kind::Screen)
            standIn->genericUI =
                UIAuthoring::Furniture(root->transform(), "", {StandardButtonType::Back, StandardButtonType::Home}, {});
        else if (kind == Kind::Overlay)
            standIn->genericUI = UIAuthoring::Furniture(root->transform(), "", {StandardButtonType::CloseOverlay}, {});
    });
}
