#pragma once
#include "bingo/GameplayMode.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// A quest map scene's progress widget: its name, its picture and, for the current scene, a bar of
// the nodes passed.
class UI_IngameProgress : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textName;
    eng::Ref<eng::RawImage> islandRawImage;
    eng::Ref<eng::GameObject> maskContainerGO;  // the picture frame, hidden until the picture is there
    eng::Ref<eng::Image> fillBar;
    GameplayMode gameMode = GameplayMode::IslandQuest;
    bool useBar = false;
    int mapIndex = 0;

    void Awake() override;
    void InitFromController(int index, bool bar);
    void ShowQuestComplete();
    void UpdateBar(int currency);
};
