#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/anim/Animer_Base.h"
#include "foundation/anim/Animer_Instance.h"
#include "foundation/anim/Animer_Preset.h"

namespace KXAnim {

// The general animation component: builds an instance from its preset or its own streams, plays it
// when created (startOnAwake) and advances it every frame by the scaled frame time.
// Set its fields before it wakes (inside a scene or template builder, or an eng::ConstructionScope).
class Animer : public Animer_Base {
public:
    enum class StreamType { Preset = 0, AdHoc = 1 };

    std::string id;
    bool startOnAwake = true;
    StreamType streamType = StreamType::AdHoc;
    float speedModifier = 1;
    float multiplyModifier = 1;
    DefRef<Animer_Preset> presetAsset;
    std::vector<Animer_PresetStream> adHocStreams;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    std::unique_ptr<Animer_Instance> animerInstance;
    eng::Vector3 origPos;
    eng::Vector3 origScale{1, 1, 1};
    eng::Quaternion origRot;

    std::string ToString() const { return "Animer " + id; }

    void Awake() override;
    void Update() override;

    // Rebuilds the instance, capturing base values from the object as it is now (enabled only).
    void InitAll();
    void PlayAnimer();
    void EvaluateAtStart();
    void StopAnimer();
    void SaveOriginalGameObjState();
    void RestoreOriginalGameObjState();
    Animer_PresetCommand* GetCommandByID(const std::string& commandId);
    std::vector<Animer_PresetStream>* GetAnimStreams();
    bool IsPresetStream() const { return streamType == StreamType::Preset; }
    bool IsAdHocStream() const { return streamType == StreamType::AdHoc; }

private:
    // An instance replaced while it runs (an event of its own rebuilding it) lives to the end of the step.
    void Replace(std::unique_ptr<Animer_Instance> next);
    bool updating_ = false;
    std::vector<std::unique_ptr<Animer_Instance>> retired_;
};

}  // namespace KXAnim
