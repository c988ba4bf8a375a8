/*
 * Describes one kind of animated button as data that Buttoner reads when it sets up its skin and
 * animations and when it is tapped.
 */
#pragma once
#include <string>

#include "foundation/anim/Animer_Preset.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/ui/GuiSkinType.h"

// One kind of animated button: its presets, its sound and its skin slots.
struct ButtonerDef {
    enum class Type : int { Buttoner = 0, TabButtoner = 1 };
    std::string assetName;

    Type type = Type::Buttoner;
    std::string id;
    DefRef<AudioPlayerDef> clickedAudioDef;
    // False silences the tap; true without a clickedAudioDef makes Buttoner fall back to the
    // generic button sound.
    bool playClickedSound = true;
    DefRef<Animer_Preset> anim_clicked;
    // Optional: when unset, Buttoner builds no highlight animation.
    DefRef<Animer_Preset> anim_highlight;
    DefRef<GuiSkinType> skinType_BG;
    DefRef<GuiSkinType> skinType_Highlight;
    DefRef<GuiSkinType> tab_anim_selected;
    DefRef<GuiSkinType> tab_anim_deselected;
    RECORD(ButtonerDef, type, id, clickedAudioDef, playClickedSound, anim_clicked, anim_highlight, skinType_BG,
           skinType_Highlight, tab_anim_selected, tab_anim_deselected)

    bool IsButtoner() const { return type == Type::Buttoner; }
    bool IsTabButtoner() const { return type == Type::TabButtoner; }
};
