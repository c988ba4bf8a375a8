/*
 * Describes one animation step as plain data: the command picks what is animated or fired, and the
 * other fields are parameters of which each command reads just a few. Animer_Runner keeps pointers
 * to these structs and reads them while it plays, so a changed field can affect a running
 * animation.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/audio/AudioPlayerDef.h"
#include "platform/anim/Curve.h"
#include "platform/anim/Spline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace KXAnim {
// Declared only, because Animer.h itself includes this header by way of the preset.
class Animer;
}

struct AnimerFloatRange {
    float min = 0;
    float max = 0;
    RECORD(AnimerFloatRange, min, max)
};

// One step of an animation stream. The authored part is read from JSON; the scene references
// (objects, targets, events) are set by the code that builds the scene.
struct Animer_PresetCommand {
    // A new member also needs its name in CommandName and, if it does anything, cases in the
    // runner's switches. IsMaterialCommand tests its group by number range.
    enum class Command : int {
        CanvasGroupAlpha = 0,
        ScaleX = 1,
        ScaleY = 2,
        ScaleZ = 3,
        ScaleXY = 4,
        ScaleXYZ = 5,
        RotationZ = 10,
        RotationY = 11,
        RotationX = 12,
        TranslateX = 20,
        TranslateY = 21,
        TranslateZ = 22,
        ImageColorTint = 30,
        SpriteList = 40,
        LoopOffset = 100,
        LoopToTop = 101,
        Pause = 102,
        Material_TexOffsetX = 200,
        Material_TexOffsetY = 201,
        Material_TexTileX = 202,
        Material_TexTileY = 203,
        DestroyGameObject = 300,
        DestroyParentGameObject = 301,
        DestroyAnimer = 302,
        MoveTo_WorldTransform = 400,
        MoveSpline = 410,
        LookAt_WorldTransform = 600,
        TriggerParticleSystem = 1001,
        TriggerAnimer = 1002,
        SetGameObjectInactive = 1100,
        SetGameObjectActive = 1101,
        SceneEvent = 2000,
        PlayAudio = 3000,
        NoEvent = 9999999,
    };
    // Bits that can be combined: 6 means RandomTime together with FollowOnSequence.
    enum Flags : int { Disabled = 1, RandomTime = 2, FollowOnSequence = 4, UseCommandID = 8 };
    // How the curve value meets the captured base. For a base of 2 and a value of 0.5, Overwrite
    // gives 0.5, Multiply gives 1 and Add gives 2.5.
    enum class CurveMode : int { Overwrite = 0, Multiply = 1, Add = 2 };

    Command command = Command::LoopToTop;
    int flags = 0;
    std::string commandID;
    // LoopOffset counts back from its own position: at index 3, a value of 2 continues at index 1.
    int loopHowManyItems = 0;
    eng::Ref<eng::GameObject> otherGameObject;
    DefRef<AudioPlayerDef> audioPlayerDef;
    std::vector<std::function<void()>> sceneEvent;
    eng::Ref<KXAnim::Animer> animer;
    eng::Ref<eng::Transform> linkedTransform;
    eng::Ref<eng::SplineCursor> movementSpline;
    eng::Ref<eng::ParticleSystem> particleSystem;
    // ImageColorTint samples this at the curve value and does not mix in the image's earlier
    // color.
    eng::Gradient gradient;
    std::vector<std::string> spriteList;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Image> imageRenderer;
    eng::AnimationCurve curve;  // no keys: the value 0
    // Used by the alpha, scale, rotation, translate and material commands. The tint, sprite, move
    // and spline commands take the curve value directly.
    CurveMode curveMode = CurveMode::Add;
    float curveMultiplier = 1;
    // Makes the group interactable only while the curve value, before it meets the base, is not 0.
    bool canvas_transparentBlocksInteractions = false;
    bool canvas_createIfMissing = false;
    float totalTime = 1;
    // Replaces totalTime when RandomTime is set, with a new pick each time the command starts.
    AnimerFloatRange totalTimeRandom;

    RECORD(Animer_PresetCommand, command, flags, commandID, loopHowManyItems, audioPlayerDef, gradient, spriteList,
           curve, curveMode, curveMultiplier, canvas_transparentBlocksInteractions, canvas_createIfMissing, totalTime,
           totalTimeRandom)

    bool Flags_IsDisabled() const { return flags & Disabled; }
    bool Flags_IsRandomTime() const { return flags & RandomTime; }
    bool Flags_IsNotRandomTime() const { return !Flags_IsRandomTime(); }
    bool Flags_IsFollowOnSequence() const { return flags & FollowOnSequence; }
    bool Flags_IsUsingCommandID() const { return flags & UseCommandID; }
    bool IsMaterialCommand() const;
    // TriggerParticleSystem, TriggerAnimer, SetGameObjectInactive/Active, SceneEvent, PlayAudio.
    bool IsOneOffEvent() const;
    // Whether the command's time matters (everything but the jumps, the destroys and the events).
    bool IsTimed() const;
    Animer_PresetCommand Clone() const { return *this; }
    std::string ToString() const;

    // The member name of a command number; none for a number outside the table.
    static const char* CommandName(Command c);
};
