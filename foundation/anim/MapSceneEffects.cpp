/*
 * Start launches one endless spawner routine for each kind whose maximum is not zero. Each waits
 * for the avatar, then compares its list's size with the maximum once per interval. A particle
 * gets a callback that takes it off the list when it ends, and that makes room for the next one.
 */
#include "foundation/anim/MapSceneEffects.h"

#include <algorithm>

eng::Routine MapSceneEffects::CheckForAvatarCR() {
    co_await eng::WaitForSeconds(kFirstLookSeconds);
    // The spawners share what one of them finds.
    while (!avatarGO) {
        avatarGO = FindAvatar();
        if (!avatarGO) co_await eng::WaitForSeconds(kLookAgainSeconds);
    }
}

template <class T>
void MapSceneEffects::SpawnOne(const eng::Prefab& prefab,
                               std::optional<std::vector<eng::Ref<T>>> MapSceneEffects::*list) {
    // Read again for each spawn: if the avatar has gone, the spawner idles on without searching
    // for a new one.
    eng::Behaviour* avatar = avatarGO.Get();
    if (!avatar) return;
    eng::GameObject* go = eng::Instantiate(prefab);
    T* particle = go ? go->GetComponent<T>() : nullptr;
    // An instance lacking the expected component would never end itself or be counted, so it is
    // destroyed at once.
    if (!particle) {
        if (go) eng::Destroy(go);
        return;
    }
    // The callback holds a reference instead of this, since a particle may outlive the controller;
    // the particle pointer is just compared.
    eng::Ref<MapSceneEffects> self(this);
    particle->InitFromController(avatar->transform(), [self, particle, list] {
        if (MapSceneEffects* effects = self.Get(); effects && ((*effects).*list)) {
            auto& live = *((*effects).*list);
            live.erase(std::remove_if(live.begin(), live.end(),
                                      [particle](const eng::Ref<T>& r) { return r.Get() == particle; }),
                       live.end());
        }
    });
    (this->*list)->push_back(particle);
}

template <class T>
eng::Routine MapSceneEffects::SpawnCR(eng::Prefab prefab, int max, float interval,
                                      std::optional<std::vector<eng::Ref<T>>> MapSceneEffects::*list, bool listFirst) {
    // Butterflies and dust motes make their list before looking for the avatar, fireflies after.
    if (listFirst) (this->*list).emplace();
    eng::Routine check = CheckForAvatarCR();
    co_await std::move(check);
    if (!listFirst) (this->*list).emplace();
    for (;;) {
        // The cast keeps the comparison signed, so a negative max spawns nothing. With max 3 and
        // interval 0.5, the list fills at 0, 0.5 and 1 s after the avatar is found.
        if (static_cast<int>((this->*list)->size()) < max) SpawnOne(prefab, list);
        co_await eng::WaitForSeconds(interval);
    }
}

void MapSceneEffects::Start() {
    avatarGO = nullptr;
    if (maxButterflies != 0) {
        eng::Routine r =
            SpawnCR(butterflyPrefab, maxButterflies, kFlyerIntervalSeconds, &MapSceneEffects::butterflies, true);
        StartCoroutine(std::move(r));
    }
    if (maxFireflies != 0) {
        eng::Routine r =
            SpawnCR(fireflyPrefab, maxFireflies, kFlyerIntervalSeconds, &MapSceneEffects::fireflies, false);
        StartCoroutine(std::move(r));
    }
    if (maxDustMotes != 0) {
        eng::Routine r = SpawnCR(dustMotePrefab, maxDustMotes, dustMoteTimer, &MapSceneEffects::dustMotes, true);
        StartCoroutine(std::move(r));
    }
}
