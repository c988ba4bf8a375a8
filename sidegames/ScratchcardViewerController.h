#pragma once
#include <string>

#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

class Inventory_Scratchcard;
class UI_GenericSetup;

// The scratch-card screen as far as its card-kind choice: it embeds the scratch-card panel, shows
// the kind of card chosen and how many of them the player owns. Scratching comes with the screen
// itself.
class ScratchcardViewerController : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> panelHolder;
    eng::Ref<eng::Text> kindText;
    eng::Ref<eng::Text> ownedText;
    eng::Ref<Inventory_Scratchcard> panel;
    bool premium = false;
    int numOwned = 0;

    void Start() override;
    void StartPostPlayfab();
    void OnChange() override;

    static std::string KindName(bool premium);

private:
    void ShowKind();
    void CountOwnedCards();
};
