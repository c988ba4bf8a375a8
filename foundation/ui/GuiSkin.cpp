/*
 * Copies looks between a skin's entries and images, matching entries by skin type. ApplyToImage
 * writes flagged properties to the image, and ApplyToDefFromImage reads the image's properties
 * back into the entries.
 */
#include "foundation/ui/GuiSkin.h"

void GuiSkin::ApplyToImage(eng::Image* image, const DefRef<GuiSkinType>& type) const {
    for (auto& e : entries)
        if (SameSkinType(e.skinType, type)) ApplyImageDef(image, e.imageDef);
}

void GuiSkin::ApplyImageDef(eng::Image* image, const GuiSkinImageDef& def) {
    if (!image) return;
    // An unflagged property keeps the image's own value: useFlags 3 (Sprite 1 plus Color 2)
    // changes just those two.
    if (def.UsesSprite()) image->sprite = def.sprite;
    if (def.UsesColor()) image->color = def.color;
    if (def.UsesImageType()) image->type = def.imageType;
    if (def.UsesRaycastTarget()) image->raycastTarget = def.raycastTarget;
    if (def.UsesFillCenter()) image->fillCenter = def.fillCenter;
    if (def.UsesMaterial()) image->material = def.material;
}

GuiSkinEntry* GuiSkin::GetSkinEntry(const DefRef<GuiSkinType>& type) {
    // Stops at the first match, unlike ApplyToImage. The pointer is into entries, so growing that
    // vector can invalidate it.
    for (auto& e : entries)
        if (SameSkinType(e.skinType, type)) return &e;
    return nullptr;
}

void GuiSkin::ApplyToDefFromImage(const eng::Image* image, const DefRef<GuiSkinType>& type) {
    for (auto& e : entries)
        if (SameSkinType(e.skinType, type)) UpdateDefFromImage(image, e.imageDef);
}

void GuiSkin::UpdateDefFromImage(const eng::Image* image, GuiSkinImageDef& def) {
    if (!image) return;
    // Copied whatever the flags say, so a flag switched on later applies the captured value.
    def.sprite = image->sprite;
    def.color = image->color;
    def.imageType = image->type;
    def.raycastTarget = image->raycastTarget;
    def.fillCenter = image->fillCenter;
    def.material = image->material;
}
