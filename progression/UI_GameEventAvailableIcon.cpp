#include "progression/UI_GameEventAvailableIcon.h"

#include <memory>
#include <string>

#include "foundation/media/ImageLoader.h"
#include "progression/GameEventSys.h"

void UI_GameEventAvailableIcon::Start() {
    if (auto* inner = innerGO.Get()) inner->SetActive(false);
    GameEventSys::UpdateGameEventState();
    if (!GameEventSys::CanUseGameEventPickups()) return;
    const auto& def = GameEventSys::GetGameEvent().gameEventDef;
    const std::string path = def ? def->GetImagePath_Icon(GameEventDef::PathType::LoadPath) : std::string();
    ImageLoader* loader = ImageLoader::Inst();
    if (path.empty() || !loader) return;
    eng::Ref<UI_GameEventAvailableIcon> self(this);
    loader->LoadPNG(
        path,
        [self](std::shared_ptr<eng::Texture2D> texture) {
            auto* icon = self.Get();
            if (!icon || !texture) return;
            if (auto* raw = icon->rawImage.Get()) {
                raw->texture = texture->name;
                raw->SetEnabled(true);
            }
            if (auto* inner = icon->innerGO.Get()) inner->SetActive(true);
        },
        ImageLoader::FolderType::PersistentData, false);
}
