#pragma once
#include <string>

#include "platform/engine/GameObject.h"

namespace eng {

// A look for a camera's picture: colour grading and a vignette. Authored data, referred to by name.
struct PostProcessPreset {
    std::string name;
    float postExposure = 0;  // stops
    float contrast = 0;      // -100 to 100
    float saturation = 0;    // -100 to 100; -100 is black and white
    Color colorFilter = Color::white();
    float vignette = 0;  // 0 to 1
    bool operator==(const PostProcessPreset&) const = default;
};

// The post-processing of the camera on the same object. Headless no pixel is changed: it keeps
// the preset applied last and how often one was applied.
class PostProcessEffect : public Behaviour {
public:
    void Apply(const PostProcessPreset& preset) {
        settings_ = preset;
        ++applyCount_;
    }
    const PostProcessPreset& settings() const { return settings_; }
    int applyCount() const { return applyCount_; }

private:
    PostProcessPreset settings_;
    int applyCount_ = 0;
};

}  // namespace eng
