/*
 * Instantiates the shared background and attaches it to the popup; without a database or template
 * the popup goes without one.
 */
#include "foundation/ui/UI_GenericPopupBase.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "platform/ui/RectTransform.h"

void UI_GenericPopupBase::AddBackground() {
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->genericPopupBackground));
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), transform());
    // As first sibling it is drawn beneath the popup's content.
    go->transform()->SetAsFirstSibling();
    if (auto* r = eng::AsRect(go)) KXUtils::SetRectTransform(r, 0, 0, 0, 0);
}
