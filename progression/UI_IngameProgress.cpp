/*
 * Looks up the mode's quest database through its rules object and fills the widget with one map
 * scene's name and picture. InitFromController stores the map index and the bar flag that
 * UpdateBar depends on, so it has to run first. The picture arrives later through a callback,
 * which then reveals the frame hidden in Awake.
 */
#include "progression/UI_IngameProgress.h"

#include <memory>
#include <string>

#include "bingo/GameModeBase.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageLoader.h"
#include "platform/render/Texture.h"
#include "progression/StandardQuestDB.h"

void UI_IngameProgress::Awake() {
    if (auto* go = maskContainerGO.Get()) go->SetActive(false);
}

void UI_IngameProgress::InitFromController(int index, bool bar) {
    mapIndex = index;
    useBar = bar;
    gameObject()->SetActive(true);
    GameModeBase* rules = GameModeBase::GetGameModeObject(gameMode);
    StandardQuestDB* db = rules ? rules->GetStandardQuestDB() : nullptr;
    if (!db) return;
    const StandardQuestDef* scene = db->GetSceneDef(mapIndex);
    // No definition for this index is taken as being past the last map, so the widget reports the
    // quest as complete.
    if (!scene) {
        ShowQuestComplete();
        return;
    }
    if (auto* t = textName.Get()) t->text = scene->displayName;
    eng::Ref<UI_IngameProgress> self(this);
    // A failed load gives a null texture: the name is cleared and the frame is still shown.
    auto show = [self](std::shared_ptr<eng::Texture2D> texture) {
        UI_IngameProgress* p = self.Get();
        if (!p) return;
        if (auto* raw = p->islandRawImage.Get()) raw->texture = texture ? texture->name : "";
        if (auto* go = p->maskContainerGO.Get()) go->SetActive(true);
    };
    CoroutineManager::Inst()->StartCoroutine(ImageLoader::LoadJpegCR(rules->GetIconFileName(mapIndex), std::move(show),
                                                                     ImageLoader::FolderType::StreamingAssets));
}

void UI_IngameProgress::ShowQuestComplete() {
    if (auto* t = textName.Get()) t->text = "Quest Complete";
    if (auto* go = maskContainerGO.Get()) go->SetActive(true);
}

void UI_IngameProgress::UpdateBar(int currency) {
    if (!useBar) return;
    GameModeBase* rules = GameModeBase::GetGameModeObject(gameMode);
    StandardQuestDB* db = rules ? rules->GetStandardQuestDB() : nullptr;
    const StandardQuestDef* scene = db ? db->GetSceneDef(mapIndex) : nullptr;
    if (!scene) return;
    // The last node index stands for a full bar: with 5 nodes, reaching node 2 fills 2 / 4 = 0.5.
    const float reached = static_cast<float>(db->GetHighestNodeUnlocked(mapIndex, currency));
    if (auto* f = fillBar.Get())
        f->SetFillAmount(KXUtils::ScaleTo(0, 1, 0, static_cast<float>(scene->GetNumNodes() - 1), reached));
}
