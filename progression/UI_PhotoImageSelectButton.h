#pragma once
#include <functional>
#include <memory>

#include "foundation/ui/Buttoner.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "progression/SelfieCamDef.h"

// One spot in the photo list: its title, its thumbnail (or its map's picture) and a lock mark.
class UI_PhotoImageSelectButton : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<Buttoner> buttonSelect;
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<eng::GameObject> lockedGO;
    int index = 0;
    std::function<void(const SelfieCamDef&, int)> clickedAction;
    SelfieCamDef def;

    void InitFromController(const SelfieCamDef& spot, int spotIndex,
                            std::function<void(const SelfieCamDef&, int)> action);
    // The spot's thumbnail when there is one, else its map's picture.
    void LoadImage();
    // Keeps the shown picture alive: screens show textures by name.
    std::shared_ptr<eng::Texture2D> shownTexture;

private:
    void Clicked();
};
