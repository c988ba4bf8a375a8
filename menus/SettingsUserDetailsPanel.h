#pragma once
#include <memory>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace eng {
class Texture2D;
}

// The player's details: picture, backend id, display name, graphics device and the server clock,
// with a name change and a copy-details button. The profile overlay shows another player with it.
// Every reference may be left empty; a step that needs one is then skipped.
class SettingsUserDetailsPanel : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> userPhotoRawImage;
    eng::Ref<Buttoner> buttoner_CopyUserDetails;
    eng::Ref<Buttoner> buttoner_ChangeName;
    eng::Ref<eng::Text> userIDText;
    eng::Ref<eng::Text> currentTimeText;
    eng::Ref<eng::Text> gfxInfoText;
    eng::Ref<eng::Text> gfxTypeText;
    eng::Ref<eng::GameObject> changedOverlayGO;
    eng::Ref<eng::Text> userNameText;
    eng::Ref<UI_GenericSetup> genericUI;

    static constexpr const char* kChangeNameTitle = "Change User Name?";
    static constexpr int kNameLimit = 24;

    // With no generic UI (the profile overlay) the name change does nothing.
    void InitFromController(UI_GenericSetup* setup);
    // Shows the texture when one is given and sets the name text.
    void SetDirectly(const std::string& name, const std::shared_ptr<eng::Texture2D>& texture);
    // Loads the picture at the address through the image cache; the panel shows it when it comes.
    void GetFile(const std::string& key, const std::string& address);
    void ChangePressed();
    void CopyDetailsClicked();
    void Update() override;
};
