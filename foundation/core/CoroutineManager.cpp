#include "foundation/core/CoroutineManager.h"

eng::Ref<CoroutineManager> CoroutineManager::instance;

CoroutineManager* CoroutineManager::Inst() {
    if (instance) return instance.Get();
    if (auto* found = eng::FindObjectOfType<CoroutineManager>()) {
        instance = found;
        return found;
    }
    auto* go = eng::GameObject::Create("COROUTINE_MANAGER");
    // Awake may be deferred when this runs inside a construction, so take the role here too.
    go->AddComponent<CoroutineManager>()->BecomeInstance();
    return instance.Get();
}

void CoroutineManager::Awake() { BecomeInstance(); }

void CoroutineManager::BecomeInstance() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}
