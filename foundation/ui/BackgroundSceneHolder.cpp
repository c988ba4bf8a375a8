/*
 * Swaps the background scene that sits beside a screen. LoadScene starts the unload of the
 * previous scene, picks and records the next name, and LoadCR then loads it, finds its
 * BackgroundScene root and attaches that to the holder. Both routines run on the CoroutineManager,
 * so the load can outlive the holder. hasFinished turns true after a failed load as well as a good
 * one.
 */
#include "foundation/ui/BackgroundSceneHolder.h"

#include "foundation/core/CoroutineManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void BackgroundSceneHolder::Start() {
    if (autoLoad) LoadScene();
}

void BackgroundSceneHolder::LoadScene() {
    // Has to run before previousSceneName is overwritten below, since it unloads by that name.
    RemovePreviousScene();
    std::string name = ChooseSceneName();
    previousSceneName = name;
    CoroutineManager::Inst()->StartCoroutine(LoadCR(name, eng::Ref<BackgroundSceneHolder>(this)));
}

void BackgroundSceneHolder::RemovePreviousScene() {
    if (previousSceneName.empty()) return;
    CoroutineManager::Inst()->StartCoroutine(UnloadCR(previousSceneName));
}

eng::Routine BackgroundSceneHolder::UnloadCR(std::string name) {
    eng::AsyncOp op = eng::SceneManager::UnloadSceneAsync(name);
    co_await op;
}

eng::Routine BackgroundSceneHolder::LoadCR(std::string name, eng::Ref<BackgroundSceneHolder> holder) {
    eng::AsyncOp op = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    co_await op;
    co_await eng::EndOfFrame();
    if (op->failed()) {
        // Without its background the screen still has to come up.
        eng::Log::Error("Background scene '" + name + "' could not be loaded; the screen shows without it");
        if (holder) holder->hasFinished = true;
        co_return;
    }
    // The holder may have been destroyed during the waits, so it is looked up again before its
    // members are touched.
    BackgroundSceneHolder* h = holder.Get();
    if (!h) co_return;
    BackgroundScene* root = nullptr;
    eng::Scene* loaded = eng::SceneManager::GetSceneByName(name);
    if (loaded)
        for (auto* go : loaded->GetRootGameObjects())
            if ((root = go->GetComponentInChildren<BackgroundScene>())) break;
    h->scene = root;
    if (h->setBackgroundSceneActive && loaded) eng::SceneManager::SetActiveScene(loaded);
    if (root) {
        root->InitCameras();
        root->ShowNextCamera();
    }
    h->hasFinished = true;
    if (root) root->transform()->SetParent(h->transform(), true);
}
