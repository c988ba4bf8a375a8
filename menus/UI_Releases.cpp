/*
 * Lists the database's releases in authored order, each with its position, version number and
 * notes.
 */
#include "menus/UI_Releases.h"

#include <string>

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"

void UI_ReleaseItem::InitFromController(const GameVersionDefAsset& release, int position) {
    if (auto* t = titleText.Get())
        t->text = std::to_string(position) + " (" + std::to_string(release.versionDef.versionNumber) + ")";
    if (auto* t = nameText.Get()) t->text = release.versionDef.releaseNotes;
}

void UI_Releases::AddReleases() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db) return;
    int position = 0;
    for (const std::string& name : db->releaseDefs) {
        const GameVersionDefAsset* release = DefLibrary<GameVersionDefAsset>::Find(name);
        if (!release) continue;
        // The position goes up only when an entry was made, so skipped names leave no gap: if the
        // second of three is not found, the others show 1 and 2.
        if (auto* item = AddEntry<UI_ReleaseItem>()) item->InitFromController(*release, ++position);
    }
}
