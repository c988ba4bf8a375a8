#include "menus/UI_Credits.h"

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"

void UI_CreditsItem::InitFromController(const Credits_ItemDef& entry) {
    if (auto* t = titleText.Get()) t->text = KXEnumToString(entry.title);
    if (auto* t = nameText.Get()) t->text = entry.name;
    if (auto* i = icon.Get()) i->sprite = entry.sprite;
}

void UI_Credits::AddCredits() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db) return;
    for (const std::string& name : db->creditsDefs)
        if (const Credits_ItemDef* entry = DefLibrary<Credits_ItemDef>::Find(name))
            if (auto* item = AddEntry<UI_CreditsItem>()) item->InitFromController(*entry);
}
