/*
 * Hides the icon, brings the event state up to date before asking whether pick-ups can be used,
 * and shows the icon again from the picture load's callback.
 */
#include "progression/UI_GameEventAvailableIcon.h"

#include <string>

#include "progression/GameEventHelper.h"
#include "progression/GameEventSys.h"

void UI_GameEventAvailableIcon::Start() {
    if (auto* inner = innerGO.Get()) inner->SetActive(false);
    GameEventSys::UpdateGameEventState();
    if (!GameEventSys::CanUseGameEventPickups()) return;
    const auto& def = GameEventSys::GetGameEvent().gameEventDef;
    const std::string path = def ? def->GetImagePath_Icon(GameEventDef::PathType::LoadPath) : std::string();
    // Captured as a Ref, since the object may be destroyed before the picture arrives.
    eng::Ref<eng::GameObject> inner = innerGO;
    GameEventHelper::LoadCachedPicture(rawImage, path, true, [inner] {
        if (auto* go = inner.Get()) go->SetActive(true);
    });
}
