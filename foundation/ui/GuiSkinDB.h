/*
 * Holds the single skin reference that GuiSkinImageItem::Skin reads on behalf of every image.
 */
#pragma once
#include "foundation/core/DBBase.h"
#include "foundation/ui/GuiSkin.h"

// The skin in force.
class GuiSkinDB : public DBBase<GuiSkinDB> {
public:
    static constexpr const char* kTypeName = "GuiSkinDB";
    DefRef<GuiSkin> globalSkin;
    RECORD(GuiSkinDB, globalSkin)
};
