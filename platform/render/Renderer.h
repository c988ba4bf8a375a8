#pragma once
#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace eng {

// A material: headless, its name and the properties the game reads and animates.
struct Material {
    std::string name;
    Color color = Color::white();
    Vector2 mainTextureOffset{0, 0};  // "_MainTex" offset
    Vector2 mainTextureScale{1, 1};   // "_MainTex" tiling
};

class Renderer : public Component {
public:
    bool enabled = true;
};

// Draws a mesh with a material. `material()` answers the renderer's own copy (made on first use),
// `sharedMaterial` the authored one.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Material> sharedMaterial;
    Material* material();

private:
    std::shared_ptr<Material> own_;
};

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // sprite name
    Color color = Color::white();
};

// A particle emitter: headless, whether it plays, its time and how often it was started.
class ParticleSystem : public Component {
public:
    bool isPlaying() const { return playing_; }
    float time = 0;
    int playCount() const { return plays_; }
    void Play() {
        playing_ = true;
        ++plays_;
    }
    void Stop() { playing_ = false; }
    void Clear() {}

private:
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace eng
