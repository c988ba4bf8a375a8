/*
 * Styles the Image on an object from the skin that GuiSkinDB refers to, and prepares the text and
 * offset of the editor's labels. ApplySkinToThis looks the skin up on each call, so a changed
 * reference shows only when it is called again.
 */
#include "foundation/ui/GuiSkinImageItem.h"

#include "foundation/core/ResetRegistry.h"
#include "foundation/ui/GuiSkinDB.h"

bool GuiSkinSys::showSkinNamesInScene = true;
int GuiSkinSys::gizmoTextYOffset = 0;

namespace {
const ResetRegistry::Keep kept{"GuiSkinSys", GuiSkinSys::showSkinNamesInScene, GuiSkinSys::gizmoTextYOffset};
}  // namespace

GuiSkin* GuiSkinImageItem::Skin() {
    auto* db = GuiSkinDB::Get();
    return db ? db->globalSkin.Get() : nullptr;
}

void GuiSkinImageItem::ApplySkinToThis() {
    GuiSkin* skin = Skin();
    if (!skin) return;
    image = GetComponent<eng::Image>();
    if (!image) {
        eng::Log::Info("No Image on " + name() + ". Not applying. This is fine.");
        return;
    }
    skin->ApplyToImage(image.Get(), skinType);
}

std::string GuiSkinImageItem::InspectorLabel() const {
    auto* t = skinType.Get();
    if (!t) return "Skin Type [empty]";
    std::string n = t->assetName;
    std::string prefix = GuiSkinSys::GuiSkinTypePrefix;
    // Removes the prefix wherever it occurs, so "GuiSkinType_Button" is listed as "Button".
    for (size_t at; (at = n.find(prefix)) != std::string::npos;) n.erase(at, prefix.size());
    return "Skin Type  -  [ " + n + " ]";
}

int GuiSkinSys::GetGizmoTextYOffset() {
    // The offset is shared, so each call moves the label of whichever caller comes next.
    gizmoTextYOffset += 10;
    if (gizmoTextYOffset >= 20) gizmoTextYOffset = 0;
    return gizmoTextYOffset;
}
