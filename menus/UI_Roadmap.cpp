/*
 * Adds one row for each name in the global database's roadmapDefs, in that order; a name that
 * DefLibrary can't find gets no row, and without a database no rows are added.
 */
#include "menus/UI_Roadmap.h"

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"

void UI_RoadmapItem::InitFromController(const Roadmap_ItemDef& entry) {
    if (auto* t = titleText.Get()) t->text = entry.title;
    if (auto* t = nameText.Get()) t->text = entry.name;
}

void UI_Roadmap::AddRoadmap() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db) return;
    for (const std::string& name : db->roadmapDefs)
        if (const Roadmap_ItemDef* entry = DefLibrary<Roadmap_ItemDef>::Find(name))
            if (auto* item = AddEntry<UI_RoadmapItem>()) item->InitFromController(*entry);
}
