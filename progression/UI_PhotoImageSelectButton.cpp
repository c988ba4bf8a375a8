/*
 * Shows one photo spot and loads its picture when the spot is unlocked. A picture saved for the
 * spot wins; otherwise the three quest modes fall back to an icon of their map. Loading runs as a
 * coroutine, so the image stays hidden until a result arrives. A press passes the spot and its
 * index to the owner.
 */
#include "progression/UI_PhotoImageSelectButton.h"

#include "bingo/GameModeBase.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageLoader.h"
#include "foundation/state/GameVars.h"

namespace {
constexpr const char* kThumbnailFolder = "CachedDownloads/Selfies/";
}

void UI_PhotoImageSelectButton::InitFromController(const SelfieCamDef& spot, int spotIndex,
                                                   std::function<void(const SelfieCamDef&, int)> action) {
    def = spot.Clone();
    index = spotIndex;
    clickedAction = std::move(action);
    if (auto* t = titleText.Get()) t->text = def.titleText;
    eng::Ref<UI_PhotoImageSelectButton> self(this);
    if (auto* b = buttonSelect.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->Clicked();
        });
    // Both are hidden first, since a button set up again for another spot could still show the
    // last one's picture or lock.
    if (auto* raw = rawImage.Get()) raw->SetEnabled(false);
    if (auto* lock = lockedGO.Get()) lock->SetActive(false);
    if (GameVars::IsSelfieImageUnlocked(def))
        LoadImage();
    else if (auto* lock = lockedGO.Get())
        lock->SetActive(true);
}

void UI_PhotoImageSelectButton::LoadImage() {
    eng::Ref<UI_PhotoImageSelectButton> self(this);
    auto show = [self](std::shared_ptr<eng::Texture2D> texture) {
        UI_PhotoImageSelectButton* s = self.Get();
        if (!s) return;
        // A picture that failed arrives as none: the image shows without one.
        s->shownTexture = texture;
        if (auto* raw = s->rawImage.Get()) {
            raw->texture = texture ? texture->name : "";
            raw->SetEnabled(true);
        }
    };
    const std::string thumbnail = kThumbnailFolder + def.GetUniqueID();
    if (ImageLoader::DoesJpegExist(thumbnail, ImageLoader::FolderType::PersistentData)) {
        // The shared manager runs the load, so it can finish after this button is gone; that is
        // why the callback tests its Ref.
        CoroutineManager::Inst()->StartCoroutine(
            ImageLoader::LoadJpegCR(thumbnail, std::move(show), ImageLoader::FolderType::PersistentData));
        return;
    }
    switch (def.gameplayMode) {
        case GameplayMode::IslandQuest:
        case GameplayMode::ForestQuest:
        case GameplayMode::CandyQuest: break;
        // Other modes have no fallback picture here, so the image stays hidden.
        default: return;
    }
    GameModeBase* rules = GameModeBase::GetGameModeObject(def.gameplayMode);
    if (!rules) return;
    // Scene numbers start at 1 and the icon lookup at 0: scene 1 asks for icon 0.
    CoroutineManager::Inst()->StartCoroutine(ImageLoader::LoadJpegCR(
        rules->GetIconFileName(def.unlockSceneNumber - 1), std::move(show), ImageLoader::FolderType::StreamingAssets));
}

void UI_PhotoImageSelectButton::Clicked() {
    // The lock is tested at each press, so a spot unlocked after setup can already be picked.
    if (!GameVars::IsSelfieImageUnlocked(def) || !clickedAction) return;
    clickedAction(def, index);
}
