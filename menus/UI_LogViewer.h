#pragma once
#include <string>

#include "menus/UI_InfoList.h"
#include "platform/ui/Graphic.h"

class Buttoner;

class UI_LogViewerItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> lineText;
};

// The log viewer ("scene_log_viewer"): one line per collected message, and an upload of them all
// to the player's private data under "DebugLog".
class UI_LogViewer : public UI_InfoList {
public:
    eng::Ref<Buttoner> buttonUploadToPlayfab;

    void StartPostPlayfab() override;
    void AddEntries() override { AddAllWithDisplayNameAttribute(); }
    void AddAllWithDisplayNameAttribute();
    void AddLog(const std::string& text);
    void UploadPressed();
    // Only while logged in; a failed write retries on its own and is not shown here.
    static void WritePlayerInfo();
};
