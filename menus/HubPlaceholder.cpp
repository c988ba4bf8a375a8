#include "menus/HubPlaceholder.h"

#include "foundation/state/GameVars.h"
#include "platform/engine/Scene.h"

void HubPlaceholder::Start() {
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void HubPlaceholder::RegisterScenes() {
    for (const char* scene : {kMainHub, kFirstTimeHub}) {
        if (eng::SceneRegistry::Has(scene)) continue;
        const std::string objectName = std::string(scene) + " placeholder";
        eng::SceneRegistry::Register(scene, [objectName] {
            eng::GameObject::Create(objectName)->AddComponent<HubPlaceholder>();
        });
    }
}
