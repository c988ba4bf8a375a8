#pragma once
#include <string>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"
#include "progression/PictureAlbumDef.h"

class UI_ViewAlbums;

// One album in the album list: its 3D book, progress and the button into the book.
class Inventory_PictureAlbum : public UI_ScrollerBase {
public:
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<Buttoner> buttonerView;
    eng::Ref<eng::Text> infoText, buttonText;
    eng::Ref<eng::Image> fillBar;
    eng::Ref<eng::GameObject> finishedGO, lockGO;
    std::string inventoryUniqueID;
    int index = -1;
    const PictureAlbumDef* albumDef = nullptr;
    eng::Ref<UI_ViewAlbums> controller;

    void Awake() override;
    void InitFromController(UI_ViewAlbums* owner, int index, const std::string& id);
    void Update() override;
    void ViewPressed();
};
