#pragma once
#include "foundation/state/GameVersionDef.h"
#include "menus/UI_InfoList.h"
#include "platform/ui/Graphic.h"

class UI_ReleaseItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> nameText;
    // Title "{0} ({1})": the position counted from 1 and the version number; text: the notes.
    void InitFromController(const GameVersionDefAsset& release, int position);
};

// The release history ("scene_releases_overlay"): every release of the global database in list
// order, all platforms and debug releases alike.
class UI_Releases : public UI_InfoList {
public:
    void AddEntries() override { AddReleases(); }
    void AddReleases();
};
