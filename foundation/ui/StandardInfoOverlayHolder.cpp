#include "foundation/ui/StandardInfoOverlayHolder.h"

#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"

void StandardInfoOverlayHolder::Start() {
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->standardButtonInfoOverlay), transform(), false);
    if (!go) return;
    if (auto* badge = go->GetComponent<UI_StandardButtonInfoOverlay>()) badge->InitFromController(itemsToCheck);
}
