#pragma once
#include <string>

#include "foundation/ui/GuiSkin.h"

// Names the kind of the UI image on its object, so the global skin can style it.
class GuiSkinImageItem : public eng::Behaviour {
public:
    DefRef<GuiSkinType> skinType;
    eng::Ref<eng::Image> image;

    // Styles the image on this object with the global skin (nothing without one).
    void ApplySkinToThis();
    void SetSkinType(const DefRef<GuiSkinType>& type) { skinType = type; }
    static GuiSkin* Skin();
    std::string InspectorLabel() const;
};

// Editor settings of the skin system.
class GuiSkinSys {
public:
    static bool showSkinNamesInScene;
    static constexpr const char* GuiSkinTypePrefix = "GuiSkinType_";
    static int gizmoTextYOffset;
    // 10, 0, 10, 0 ...: staggers the labels the editor draws over images.
    static int GetGizmoTextYOffset();
};
