/*
 * Sorts commands into kinds and turns them into text. The runner asks IsOneOffEvent whether a
 * command fires at once or is started with a timer, and IsTimed builds on that answer to decide
 * whether ToString shows a time.
 */
#include "foundation/anim/Animer_PresetCommand.h"

#include <charconv>

using C = Animer_PresetCommand::Command;

// Relies on the material commands filling 200 to 203 without a gap. A new one numbered 204 would
// need the upper bound moved.
bool Animer_PresetCommand::IsMaterialCommand() const {
    int c = static_cast<int>(command);
    return c >= 200 && c <= 203;
}

// A command listed here also needs a case in Animer_Runner::TryOneOffEvents, or the runner passes
// over it without any effect.
bool Animer_PresetCommand::IsOneOffEvent() const {
    switch (command) {
        case C::TriggerParticleSystem:
        case C::TriggerAnimer:
        case C::SetGameObjectInactive:
        case C::SetGameObjectActive:
        case C::SceneEvent:
        case C::PlayAudio: return true;
        default: return false;
    }
}

// Whatever is not named here or in IsOneOffEvent counts as timed. That includes Pause and a number
// outside the table.
bool Animer_PresetCommand::IsTimed() const {
    switch (command) {
        case C::LoopOffset:
        case C::LoopToTop:
        case C::DestroyGameObject:
        case C::DestroyParentGameObject:
        case C::DestroyAnimer: return false;
        default: return !IsOneOffEvent();
    }
}

// A ScaleX command of half a second that is disabled reads "ScaleX [time=0.5] [DISABLED]". A
// command without a name shows its number.
std::string Animer_PresetCommand::ToString() const {
    const char* name = CommandName(command);
    std::string s = name ? name : std::to_string(static_cast<int>(command));
    if (IsTimed()) {
        char buf[32];
        // to_chars adds no terminating zero, so the text has to end at r.ptr.
        auto r = std::to_chars(buf, buf + sizeof buf, totalTime);
        s += " [time=" + std::string(buf, r.ptr) + "]";
    }
    if (Flags_IsDisabled()) s += " [DISABLED]";
    return s;
}

// With no default case, a compiler that checks enum switches can report a member left out here.
// Callers must handle the null result.
const char* Animer_PresetCommand::CommandName(Command c) {
    switch (c) {
        case C::CanvasGroupAlpha: return "CanvasGroupAlpha";
        case C::ScaleX: return "ScaleX";
        case C::ScaleY: return "ScaleY";
        case C::ScaleZ: return "ScaleZ";
        case C::ScaleXY: return "ScaleXY";
        case C::ScaleXYZ: return "ScaleXYZ";
        case C::RotationZ: return "RotationZ";
        case C::RotationY: return "RotationY";
        case C::RotationX: return "RotationX";
        case C::TranslateX: return "TranslateX";
        case C::TranslateY: return "TranslateY";
        case C::TranslateZ: return "TranslateZ";
        case C::ImageColorTint: return "ImageColorTint";
        case C::SpriteList: return "SpriteList";
        case C::LoopOffset: return "LoopOffset";
        case C::LoopToTop: return "LoopToTop";
        case C::Pause: return "Pause";
        case C::Material_TexOffsetX: return "Material_TexOffsetX";
        case C::Material_TexOffsetY: return "Material_TexOffsetY";
        case C::Material_TexTileX: return "Material_TexTileX";
        case C::Material_TexTileY: return "Material_TexTileY";
        case C::DestroyGameObject: return "DestroyGameObject";
        case C::DestroyParentGameObject: return "DestroyParentGameObject";
        case C::DestroyAnimer: return "DestroyAnimer";
        case C::MoveTo_WorldTransform: return "MoveTo_WorldTransform";
        case C::MoveSpline: return "MoveSpline";
        case C::LookAt_WorldTransform: return "LookAt_WorldTransform";
        case C::TriggerParticleSystem: return "TriggerParticleSystem";
        case C::TriggerAnimer: return "TriggerAnimer";
        case C::SetGameObjectInactive: return "SetGameObjectInactive";
        case C::SetGameObjectActive: return "SetGameObjectActive";
        case C::SceneEvent: return "SceneEvent";
        case C::PlayAudio: return "PlayAudio";
        case C::NoEvent: return "NoEvent";
    }
    return nullptr;
}
