/*
 * Plays one stream by moving a cursor, currentCommandItem, over its commands. A timed command
 * turns elapsed time into a curve value, combines it with a base value captured from the object
 * and writes the result back. InitFromController must run first, since it fills the command, base
 * value and base color lists that share one index. PlayRunner then fires the leading events and
 * starts the command after them. DoUpdate advances the timer and, when a command ends, walks on
 * through events until it starts another command, destroys something or reaches the end.
 */
#include "foundation/anim/Animer_Runner.h"

#include <cmath>

#include "foundation/anim/Animer.h"
#include "foundation/anim/Animer_Instance.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

using C = Animer_PresetCommand::Command;

namespace {
constexpr int kMaxLeadingEvents = 100;

// fmod keeps the sign of its input: -90 stays -90 and becomes 270 by the added turn, while 450
// gives 90.
float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

std::string CommandLabel(C c) {
    const char* n = Animer_PresetCommand::CommandName(c);
    return n ? n : std::to_string(static_cast<int>(c));
}
}  // namespace

eng::GameObject* Animer_Runner::Obj() const { return controller ? controller->GetBaseObj() : nullptr; }

// Null when the cursor is outside the list, as it is once DoUpdate has stepped past the last
// command. Callers have to test for it.
Animer_PresetCommand* Animer_Runner::CommandItem() const { return Valid() ? presetItems[Index()] : nullptr; }

eng::Vector3 Animer_Runner::OriginalValue() const { return Valid() ? originalValues[Index()] : eng::Vector3{}; }

eng::Color Animer_Runner::OriginalColorValue() const {
    return Valid() ? originalColorValues[Index()] : eng::Color::white();
}

// Looked up on first use and then kept; while none is found, each call looks again.
eng::Image* Animer_Runner::Image() {
    if (!image)
        if (auto* go = Obj()) image = go->GetComponent<eng::Image>();
    return image.Get();
}

eng::Material* Animer_Runner::Material() {
    if (!m)
        if (auto* go = Obj()) m = go->GetComponent<eng::MeshRenderer>();
    auto* r = m.Get();
    return r ? r->material() : nullptr;
}

// Prepares the runner without starting it. In the Waiting state DoUpdate does nothing until
// PlayRunner is called.
void Animer_Runner::InitFromController(Animer_Instance* instance, Animer_PresetStream* stream) {
    controller = instance;
    animStream = stream;
    currentCommandItem = 0;
    state = RunnerState::Waiting;
    InitAllInitialStates();
}

// Captures the base values of all commands before any of them plays. A later command therefore
// works from the object's state at this moment, not from where an earlier command left it, unless
// it has FollowOnSequence.
void Animer_Runner::InitAllInitialStates() {
    canvasGroup = controller->canvasGroup;
    presetItems.clear();
    originalValues.clear();
    originalColorValues.clear();
    if (!animStream) return;
    for (auto& cmd : animStream->commandList) {
        int i = static_cast<int>(presetItems.size());
        if (cmd.command == C::CanvasGroupAlpha && !canvasGroup) {
            auto* go = Obj();
            if (cmd.canvas_createIfMissing && go) {
                canvasGroup = go->AddComponent<eng::CanvasGroup>();
                // Shared through the controller so that runners built after this one use the same
                // group and do not add another.
                controller->canvasGroup = canvasGroup;
            } else {
                eng::Log::Error("No CanvasGroup found or defined. Disabling ");
            }
        }
        // The three lists grow together, and before InitInitialState, which writes to slot i.
        originalValues.emplace_back();
        originalColorValues.push_back(eng::Color::white());
        // Points into commandList, so that list must not grow or shrink while this runner is in
        // use.
        presetItems.push_back(&cmd);
        InitInitialState(i, cmd);
    }
}

// Stores the base for one command in the axis that EvaluateValues later reads, and leaves the
// others at 0. It clears the slot first because StartCurrentCommand calls it again for
// FollowOnSequence commands.
void Animer_Runner::InitInitialState(int index, const Animer_PresetCommand& cmd) {
    auto i = static_cast<size_t>(index);
    eng::Vector3& v = originalValues[i];
    v = {};
    eng::GameObject* go = Obj();
    if (!go) return;
    eng::Transform* t = go->transform();
    switch (cmd.command) {
        case C::CanvasGroupAlpha:
            if (auto* g = canvasGroup.Get()) v.x = g->alpha;
            break;
        case C::ScaleX: v.x = t->localScale.x; break;
        case C::ScaleY: v.y = t->localScale.y; break;
        case C::ScaleZ: v.z = t->localScale.z; break;
        case C::ScaleXY:
        case C::ScaleXYZ: v = t->localScale; break;
        // Angles are stored from 0 up to 360, so a tilt of -30 degrees is kept as 330.
        case C::RotationZ: v.z = Wrap360(t->localEulerAngles().z); break;
        case C::RotationY: v.y = Wrap360(t->localEulerAngles().y); break;
        case C::RotationX: v.x = Wrap360(t->localEulerAngles().x); break;
        case C::TranslateX: v.x = t->localPosition.x; break;
        case C::TranslateY: v.y = t->localPosition.y; break;
        case C::TranslateZ: v.z = t->localPosition.z; break;
        case C::ImageColorTint:
            if (auto* img = Image()) originalColorValues[i] = img->color;
            break;
        case C::Material_TexOffsetX:
        case C::Material_TexOffsetY:
            if (auto* mat = Material()) v = {mat->mainTextureOffset().x, mat->mainTextureOffset().y, 0};
            break;
        case C::Material_TexTileX:
        case C::Material_TexTileY:
            if (auto* mat = Material()) v = {mat->mainTextureScale().x, mat->mainTextureScale().y, 0};
            break;
        // A world position, unlike the local ones that the translate commands use, because the
        // target may have a different parent.
        case C::MoveTo_WorldTransform: v = t->position(); break;
        case C::SpriteList:
            if (cmd.spriteList.empty())
                eng::Log::Warning("SpriteList without sprites on " + go->name + "; the sprite is left as it is");
            break;
        case C::LoopOffset:
        case C::LoopToTop:
        case C::Pause:
        case C::DestroyGameObject:
        case C::DestroyParentGameObject:
        case C::DestroyAnimer:
        case C::MoveSpline:
        case C::LookAt_WorldTransform:
        case C::TriggerParticleSystem:
        case C::TriggerAnimer:
        case C::SetGameObjectInactive:
        case C::SetGameObjectActive:
        case C::SceneEvent:
        case C::PlayAudio: break;
        default: eng::Log::Error("InitAllInitialStates Error. Unhandled Command: " + CommandLabel(cmd.command));
    }
}

// Gives the curve value at the current progress, scaled by the command and by the whole instance:
// a curve value of 0.5 with curveMultiplier 40 and multiplyModifier 2 gives 40. Without keys the
// result is 0, which leaves the base unchanged under Add but yields 0 under Multiply.
float Animer_Runner::GetCurrentValueFromTimer() const {
    auto* cmd = CommandItem();
    if (!cmd || cmd->curve.keys.empty()) return 0;
    float p = KXUtils::ScaleTo(0, 1, 0, timeControl.time, timeControl.timer);
    return cmd->curve.Evaluate(p) * cmd->curveMultiplier * controller->multiplyModifier;
}

// Needs a valid cursor and does not test it; EvaluateValues has already returned if there is no
// command.
float Animer_Runner::ModifyData(float base, float v) const {
    switch (CommandItem()->curveMode) {
        case Animer_PresetCommand::CurveMode::Multiply: return base * v;
        case Animer_PresetCommand::CurveMode::Add: return base + v;
        default: return v;
    }
}

// Writes the value for the current timer to the object. It starts from the stored base and not
// from the present value, so under Add the frames of one command do not pile up.
void Animer_Runner::EvaluateValues() {
    eng::GameObject* go = Obj();
    Animer_PresetCommand* cmd = CommandItem();
    if (!go || !cmd) return;
    eng::Transform* t = go->transform();
    const eng::Vector3 base = OriginalValue();
    const float v = GetCurrentValueFromTimer();
    auto c = [&](float b) { return ModifyData(b, v); };
    // A rotation is written as a whole, so all three angles are read back and wrapped before the
    // animated one is replaced.
    auto rotate = [&](int axis, float baseAngle) {
        eng::Vector3 e = t->localEulerAngles();
        e = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
        (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = c(baseAngle);
        t->SetLocalEulerAngles(e);
    };
    switch (cmd->command) {
        case C::CanvasGroupAlpha:
            if (auto* g = canvasGroup.Get()) {
                g->alpha = c(base.x);
                if (cmd->canvas_transparentBlocksInteractions) g->interactable = v != 0;
            }
            break;
        case C::ScaleX: t->localScale.x = c(base.x); break;
        case C::ScaleY: t->localScale.y = c(base.y); break;
        case C::ScaleZ: t->localScale.z = c(base.z); break;
        case C::ScaleXY:
            t->localScale.x = c(base.x);
            t->localScale.y = c(base.y);
            break;
        case C::ScaleXYZ: t->localScale = {c(base.x), c(base.y), c(base.z)}; break;
        case C::RotationZ: rotate(2, base.z); break;
        case C::RotationY: rotate(1, base.y); break;
        case C::RotationX: rotate(0, base.x); break;
        case C::TranslateX: t->localPosition.x = c(base.x); break;
        case C::TranslateY: t->localPosition.y = c(base.y); break;
        case C::TranslateZ: t->localPosition.z = c(base.z); break;
        case C::ImageColorTint:
            if (auto* img = Image()) img->color = cmd->gradient.Evaluate(v);
            break;
        case C::SpriteList: {
            if (cmd->spriteList.empty()) break;
            int last = static_cast<int>(cmd->spriteList.size()) - 1;
            // Spreads values from 0 to 1 evenly over the list. With 4 sprites, 0.6 gives index 2,
            // while 1 gives 4, which the next line brings down to 3. Values below 0 show the first
            // sprite.
            int index = static_cast<int>(v * static_cast<float>(cmd->spriteList.size()));
            index = index < 0 ? 0 : (index > last ? last : index);
            const std::string& sprite = cmd->spriteList[static_cast<size_t>(index)];
            if (auto* sr = cmd->spriteRenderer.Get()) sr->sprite = sprite;
            if (auto* ir = cmd->imageRenderer.Get()) ir->sprite = sprite;
            break;
        }
        case C::Material_TexOffsetX:
            if (auto* mat = Material()) {
                auto t = mat->mainTextureOffset();
                t.x = c(base.x);
                mat->SetMainTextureOffset(t);
            }
            break;
        case C::Material_TexOffsetY:
            if (auto* mat = Material()) {
                auto t = mat->mainTextureOffset();
                t.y = c(base.y);
                mat->SetMainTextureOffset(t);
            }
            break;
        case C::Material_TexTileX:
            if (auto* mat = Material()) {
                auto t = mat->mainTextureScale();
                t.x = c(base.x);
                mat->SetMainTextureScale(t);
            }
            break;
        case C::Material_TexTileY:
            if (auto* mat = Material()) {
                auto t = mat->mainTextureScale();
                t.y = c(base.y);
                mat->SetMainTextureScale(t);
            }
            break;
        case C::MoveTo_WorldTransform:
            if (auto* target = cmd->linkedTransform.Get()) {
                // The clamp keeps a curve that overshoots from carrying the object past the
                // target. The target is read anew each time while the start stays fixed, so a
                // moving target is still met when k reaches 1.
                float k = eng::Mathf::Clamp01(v);
                t->SetPosition(base + (target->position() - base) * k);
            }
            break;
        case C::MoveSpline:
            if (auto* cursor = cmd->movementSpline.Get()) {
                // The value is the share of the path covered. The captured base plays no part, so
                // the object jumps to the spline when the command starts to act.
                cursor->SetDistanceRatio(v);
                t->SetPosition(cursor->position());
            }
            break;
        case C::LookAt_WorldTransform:
            // The curve value is not used: the object faces the target at every evaluation for as
            // long as the command runs.
            if (auto* target = cmd->linkedTransform.Get())
                t->SetRotation(eng::Quaternion::LookRotation(target->position() - t->position(), eng::Vector3::up()));
            break;
        default: break;
    }
}

// Sets the timer for the command under the cursor but writes nothing to the object; the next
// EvaluateValues does that.
void Animer_Runner::StartCurrentCommand() {
    Animer_PresetCommand* cmd = CommandItem();
    if (!cmd) return;
    // Takes the base from the object as it is now, so the command continues where the last one
    // ended. In a loop this adds up: a TranslateX under Add whose curve ends at 10 moves the
    // object from 0 to 10, then to 20.
    if (cmd->Flags_IsFollowOnSequence()) InitInitialState(currentCommandItem, *cmd);
    // Picked at each start, so a looping command can last a different time on each pass.
    float time = cmd->Flags_IsRandomTime()
                     ? KXRandom::RandBetweenFloat(cmd->totalTimeRandom.min, cmd->totalTimeRandom.max)
                     : cmd->totalTime;
    timeControl.DoInit(time);
}

// Fires one event at once. It does not move the cursor; PlayRunner and DoUpdate do that.
void Animer_Runner::TryOneOffEvents(Animer_PresetCommand& cmd) {
    switch (cmd.command) {
        case C::TriggerParticleSystem:
            if (auto* ps = cmd.particleSystem.Get()) {
                // Stopped and rewound first, so that a system already playing starts over.
                ps->Stop();
                ps->time = 0;
                ps->Play();
            } else {
                eng::Log::Error("Error, particle system is null");
            }
            break;
        case C::TriggerAnimer: {
            // An animer may not trigger itself, since InitAll would replace the very instance
            // whose runner is executing this command.
            KXAnim::Animer* target = cmd.animer.Get();
            if (!target) {
                eng::Log::Error("Error,animer is null ");
            } else if (static_cast<Animer_Base*>(target) == controller->baseAnimer.Get()) {
                eng::Log::Error("Error, cant trigger yourself");
            } else if (eng::Application::isPlaying) {
                // The order matters: InitAll captures base values from the object as it stands, so
                // without the restore a target caught halfway would take that pose as its new
                // base.
                target->RestoreOriginalGameObjState();
                target->InitAll();
                target->PlayAnimer();
            }
            break;
        }
        case C::SetGameObjectInactive:
            if (auto* o = cmd.otherGameObject.Get()) o->SetActive(false);
            break;
        case C::SetGameObjectActive:
            if (auto* o = cmd.otherGameObject.Get()) o->SetActive(true);
            break;
        case C::SceneEvent: {
            // Iterates over a copy, because a callback may change the command's own list or
            // rebuild the animation that holds it.
            auto callbacks = cmd.sceneEvent;
            for (auto& f : callbacks)
                if (f) f();
            break;
        }
        case C::PlayAudio:
            if (eng::Application::isPlaying)
                if (auto* def = cmd.audioPlayerDef.Get()) AudioSys::Inst()->PlayClip(def, 1, -1, -1);
            break;
        default: break;
    }
}

// Restarts from the first command, whatever the state was before.
void Animer_Runner::PlayRunner() {
    currentCommandItem = 0;
    StartCurrentCommand();
    // Applies the first command right away, so the object takes its start pose without waiting for
    // the next update.
    EvaluateValues();
    state = RunnerState::Running;
    int fired = 0;
    // Events at the head of the stream fire within this call. For SceneEvent, PlayAudio, ScaleX,
    // both events fire and ScaleX is started at index 2.
    while (Valid() && presetItems[Index()]->IsOneOffEvent() && fired < kMaxLeadingEvents) {
        TryOneOffEvents(*presetItems[Index()]);
        ++fired;
        ++currentCommandItem;
    }
    // A stream that is empty or holds nothing but events is finished here and needs no update.
    if (!Valid())
        state = RunnerState::Finished;
    else
        StartCurrentCommand();
    if (fired >= kMaxLeadingEvents - 1) eng::Log::Error("something wrong in ANimer TryFirstTimeEvent");
}

void Animer_Runner::DoUpdate(float dt) {
    if (state != RunnerState::Running) return;
    // A speedModifier of 2 makes each command last half its time, and 0 freezes the runner on its
    // current command.
    timeControl.timer += controller->speedModifier * dt;
    if (timeControl.timer < timeControl.time) {
        EvaluateValues();
        return;
    }
    // The timer is set to its end before the last evaluation, so the command lands on the curve's
    // final value even when a long frame overshoots it.
    timeControl.SetEndTime();
    EvaluateValues();
    // A lone command finishes with the cursor still on it.
    if (presetItems.size() == 1) {
        state = RunnerState::Finished;
        return;
    }
    // Goes on within the same frame, so events between two timed commands cost no time. Jumps
    // return as soon as their target is started, so a loop in the stream cannot keep this one
    // spinning.
    for (;;) {
        int from = currentCommandItem++;
        if (!Valid()) {
            state = RunnerState::Finished;
            return;
        }
        Animer_PresetCommand& cmd = *presetItems[Index()];
        switch (cmd.command) {
            case C::LoopOffset: {
                // A jump before the first command lands on the first.
                int target = from + 1 - cmd.loopHowManyItems;
                int last = static_cast<int>(presetItems.size()) - 1;
                // from + 1 is the index of the jump itself. A negative loopHowManyItems jumps
                // forward and is held to the last command.
                currentCommandItem = target < 0 ? 0 : (target > last ? last : target);
                StartCurrentCommand();
                return;
            }
            case C::LoopToTop:
                currentCommandItem = 0;
                StartCurrentCommand();
                return;
            // The destroy cases return at once, so the commands after them are not reached in this
            // step.
            case C::DestroyGameObject: eng::Destroy(Obj()); return;
            case C::DestroyParentGameObject:
                if (auto* go = Obj(); go && go->transform()->parent())
                    eng::Destroy(go->transform()->parent()->gameObject());
                return;
            case C::DestroyAnimer: eng::Destroy(controller->baseAnimer.Get()); return;
            default:
                if (cmd.IsOneOffEvent()) {
                    TryOneOffEvents(cmd);
                    // Continues the outer loop, which moves the cursor to the command after the
                    // event.
                    continue;
                }
                StartCurrentCommand();
                return;
        }
    }
}

// Puts the object in the pose of the first command without firing events or changing the state. A
// waiting runner stays waiting, while a running one carries on from the first command.
void Animer_Runner::EvaluateAtStart() {
    currentCommandItem = 0;
    StartCurrentCommand();
    EvaluateValues();
    currentCommandItem = 0;
}
