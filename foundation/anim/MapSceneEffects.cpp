#include "foundation/anim/MapSceneEffects.h"

#include <algorithm>

#include "progression/UI_Quest_Avatar.h"

void MapSceneEffects::Start() {
    avatarGO = nullptr;
    if (maxButterflies != 0) {
        eng::Routine r = SpawnButterfliesCR();
        StartCoroutine(std::move(r));
    }
    if (maxFireflies != 0) {
        eng::Routine r = SpawnFirefliesCR();
        StartCoroutine(std::move(r));
    }
    if (maxDustMotes != 0) {
        eng::Routine r = SpawnDustMotesCR();
        StartCoroutine(std::move(r));
    }
}

eng::Routine MapSceneEffects::CheckForAvatarCR() {
    co_await eng::WaitForSeconds(kFirstLookSeconds);
    // The spawners share what one of them finds.
    while (!avatarGO) {
        avatarGO = eng::FindObjectOfType<UI_Quest_Avatar>();
        if (!avatarGO) co_await eng::WaitForSeconds(kLookAgainSeconds);
    }
}

template <class T>
void MapSceneEffects::SpawnOne(const eng::Prefab& prefab, std::optional<std::vector<eng::Ref<T>>> MapSceneEffects::*list) {
    UI_Quest_Avatar* avatar = avatarGO.Get();
    if (!avatar) return;
    eng::GameObject* go = eng::Instantiate(prefab);
    T* particle = go ? go->GetComponent<T>() : nullptr;
    if (!particle) {
        if (go) eng::Destroy(go);
        return;
    }
    eng::Ref<MapSceneEffects> self(this);
    particle->InitFromController(avatar->transform(), [self, particle, list] {
        if (MapSceneEffects* effects = self.Get(); effects && ((*effects).*list)) {
            auto& live = *((*effects).*list);
            live.erase(std::remove_if(live.begin(), live.end(), [particle](const eng::Ref<T>& r) { return r.Get() == particle; }),
                       live.end());
        }
    });
    (this->*list)->push_back(particle);
}

eng::Routine MapSceneEffects::SpawnButterfliesCR() {
    butterflies.emplace();
    eng::Routine check = CheckForAvatarCR();
    co_await std::move(check);
    for (;;) {
        if (static_cast<int>(butterflies->size()) < maxButterflies) SpawnOne(butterflyPrefab, &MapSceneEffects::butterflies);
        co_await eng::WaitForSeconds(kFlyerIntervalSeconds);
    }
}

eng::Routine MapSceneEffects::SpawnFirefliesCR() {
    eng::Routine check = CheckForAvatarCR();
    co_await std::move(check);
    fireflies.emplace();
    for (;;) {
        if (static_cast<int>(fireflies->size()) < maxFireflies) SpawnOne(fireflyPrefab, &MapSceneEffects::fireflies);
        co_await eng::WaitForSeconds(kFlyerIntervalSeconds);
    }
}

eng::Routine MapSceneEffects::SpawnDustMotesCR() {
    dustMotes.emplace();
    eng::Routine check = CheckForAvatarCR();
    co_await std::move(check);
    for (;;) {
        if (static_cast<int>(dustMotes->size()) < maxDustMotes) SpawnOne(dustMotePrefab, &MapSceneEffects::dustMotes);
        co_await eng::WaitForSeconds(dustMoteTimer);
    }
}
