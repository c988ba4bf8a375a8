/*
 * Shows the collected log lines as list entries and, on a button press, sends the same list to the
 * player's data as JSON.
 */
#include "menus/UI_LogViewer.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/ui/Buttoner.h"
#include "menus/InfoItemDefs.h"
#include "menus/UI_LogHandlerSplashScreen.h"

void UI_LogViewer::StartPostPlayfab() {
    eng::Ref<UI_LogViewer> self(this);
    if (auto* b = buttonUploadToPlayfab.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->UploadPressed();
        });
    // The base call builds the entries through AddEntries, so the list is a snapshot from this
    // moment.
    UI_InfoList::StartPostPlayfab();
}

void UI_LogViewer::AddAllWithDisplayNameAttribute() {
    for (const std::string& line : UI_LogHandlerSplashScreen::allLogData) AddLog(line);
}

void UI_LogViewer::AddLog(const std::string& text) {
    if (auto* item = AddEntry<UI_LogViewerItem>())
        if (auto* t = item->lineText.Get()) t->text = text;
}

void UI_LogViewer::UploadPressed() { WritePlayerInfo(); }

void UI_LogViewer::WritePlayerInfo() {
    if (!PlayFabHelper::IsLoggedIn()) return;
    UploadLog upload;
    // Copied at the press, so the upload can hold lines that arrived after the entries were made.
    upload.log = UI_LogHandlerSplashScreen::allLogData;
    PlayFabHelper::StartWritePlayerSingleInfo(SystemConsts::playfab_key_playerdata_debuglog, eng::json::ToJson(upload),
                                              nullptr);
}
