#pragma once
#include <string>
#include <vector>

#include "foundation/ui/BackgroundSceneHolder.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/ui/Selectable.h"
#include "progression/Inventory_PictureAlbum.h"

// The album list ("scene_album_quest"): every album side by side with its progress; an album
// opens as a book.
class UI_ViewAlbums : public UI_Screen_Base {
public:
    eng::Ref<BackgroundSceneHolder> backgroundScene;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;  // horizontal
    eng::Ref<eng::Text> progressText;
    std::vector<eng::Ref<Inventory_PictureAlbum>> allGeneratedItems;
    int addItemIndex = 0;

    void Start() override;
    void StartPostPlayfab();
    void AddAlbums();
    Inventory_PictureAlbum* AddPictureAlbum(const std::string& id);
    void RemoveItems();
    void ShowSpinner(bool show);
    void OpenScreen(const std::string& sceneName);
    void OnChange() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The list's place as last seen: the list may go before the screen does.
    float lastScrollPos_ = 0;
};
