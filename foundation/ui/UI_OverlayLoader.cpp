/*
 * Loads an overlay scene on top of the current ones, initialises its controllers and then lets
 * buttons work again. The routine runs on CoroutineManager with its own copy of the name, so it
 * does not depend on this component surviving the load.
 */
#include "foundation/ui/UI_OverlayLoader.h"

#include "foundation/core/CoroutineManager.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void UI_OverlayLoader::Init(const std::string& name) {
    screenName = name;
    CoroutineManager::Inst()->StartCoroutine(LoadOverlayCR(name, eng::Ref<eng::GameObject>(gameObject())));
}

eng::Routine UI_OverlayLoader::LoadOverlayCR(std::string name, eng::Ref<eng::GameObject> loaderObject) {
    eng::AsyncOp op = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    co_await op;
    if (op->failed()) {
        // Nothing was opened: give the owner back instead of leaving the screen empty.
        eng::Log::Error("Overlay '" + name + "' could not be loaded");
        // Buttons are enabled on the failure path too, so the owner screen is usable again.
        GlobalUIController::canPressButton = true;
        GlobalUIController::PopOverlay();
    } else {
        // References are collected first and tested one by one, since an InitOverlay call may
        // destroy another overlay.
        std::vector<eng::Ref<UI_Overlay_Base>> overlays;
        for (auto* o : eng::FindObjectsOfType<UI_Overlay_Base>()) overlays.emplace_back(o);
        for (auto& o : overlays)
            if (o) o->InitOverlay();
        // Buttons stay off until the frame in which the overlays were initialised has ended.
        co_await eng::EndOfFrame();
        GlobalUIController::canPressButton = true;
    }
    if (loaderObject) eng::Destroy(loaderObject.Get());
}
