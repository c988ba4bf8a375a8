#pragma once
#include <string>
#include <vector>

#include "foundation/ui/GuiSkinType.h"
#include "platform/anim/Curve.h"
#include "platform/ui/Graphic.h"

// How one kind of image looks; useFlags says which properties apply.
struct GuiSkinImageDef {
    enum UseFlags : int { Sprite = 1, Color = 2, Material = 4, ImageType = 8, RaycastTarget = 16, FillCenter = 32 };
    int useFlags = 0;
    std::string sprite;
    eng::Color color = eng::Color::white();
    std::string material;
    eng::Image::Type imageType = eng::Image::Type::Simple;
    bool raycastTarget = true;
    bool fillCenter = true;
    RECORD(GuiSkinImageDef, useFlags, sprite, color, material, imageType, raycastTarget, fillCenter)

    bool UsesSprite() const { return useFlags & Sprite; }
    bool UsesColor() const { return useFlags & Color; }
    bool UsesMaterial() const { return useFlags & Material; }
    bool UsesImageType() const { return useFlags & ImageType; }
    bool UsesRaycastTarget() const { return useFlags & RaycastTarget; }
    bool UsesFillCenter() const { return useFlags & FillCenter; }
    GuiSkinImageDef Clone() const { return *this; }
};

struct GuiSkinEntry {
    DefRef<GuiSkinType> skinType;
    GuiSkinImageDef imageDef;
    RECORD(GuiSkinEntry, skinType, imageDef)
};

// A skin: the look of each kind of image.
struct GuiSkin {
    std::string assetName;
    DefRef<GuiSkin> inheritsFrom;  // authoring only
    std::string filter;            // authoring only
    std::vector<GuiSkinEntry> entries;
    RECORD(GuiSkin, inheritsFrom, filter, entries)

    // Every entry of the type, in order, so a later entry wins where two set the same property.
    void ApplyToImage(eng::Image* image, const DefRef<GuiSkinType>& type) const;
    static void ApplyImageDef(eng::Image* image, const GuiSkinImageDef& def);
    GuiSkinEntry* GetSkinEntry(const DefRef<GuiSkinType>& type);
    bool DoesContainTypeDef(const DefRef<GuiSkinType>& type) { return GetSkinEntry(type) != nullptr; }
    // Captures an image's look into every entry of the type (the flags stay as they are).
    void ApplyToDefFromImage(const eng::Image* image, const DefRef<GuiSkinType>& type);
    static void UpdateDefFromImage(const eng::Image* image, GuiSkinImageDef& def);
    void DoSetDirty() {}
};
