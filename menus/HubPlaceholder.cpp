#include "menus/HubPlaceholder.h"

#include "foundation/state/GameVars.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void HubPlaceholder::Start() {
    GenerateUILoader();
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void HubPlaceholder::RegisterScenes() {
    for (const char* scene : {kMainHub, kFirstTimeHub}) {
        if (eng::SceneRegistry::Has(scene)) continue;
        const std::string objectName = std::string(scene) + " placeholder";
        eng::SceneRegistry::Register(scene, [objectName] {
            auto* root = eng::GameObject::Create(objectName);
            root->AddComponent<eng::Canvas>();
            root->AddComponent<eng::RectTransform>();
            eng::AsRect(root)->Stretch();
            root->AddComponent<HubPlaceholder>();
            // A label, so the terminal front end shows where start-up arrived.
            auto* label = eng::GameObject::Create("Label", root->transform());
            label->AddComponent<eng::RectTransform>();
            eng::AsRect(label)->Stretch();
            auto* text = label->AddComponent<eng::Text>();
            text->text = objectName;
            text->fontSize = 48;
            text->alignment = eng::TextAnchor::MiddleCenter;
        });
    }
}
