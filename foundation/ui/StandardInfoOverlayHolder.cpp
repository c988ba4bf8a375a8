/*
 * Adds the shared info badge as a child of this object at start and hands it the categories to
 * check. Nothing is added without a PrefabDB or a template.
 */
#include "foundation/ui/StandardInfoOverlayHolder.h"

#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UIPlacement.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"

void StandardInfoOverlayHolder::Start() {
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    eng::GameObject* go = InstantiateAsChild(PrefabDB::Resolve(db->standardButtonInfoOverlay), transform());
    if (!go) return;
    if (auto* badge = go->GetComponent<UI_StandardButtonInfoOverlay>()) badge->InitFromController(itemsToCheck);
}
