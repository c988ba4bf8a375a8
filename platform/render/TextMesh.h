#pragma once
#include <string>

#include "platform/engine/GameObject.h"

namespace eng {

// A text placed in the world (a map node's counters, an award card's title). Headless its mesh
// is the text and a count of rebuilds; the terminal front end shows the text where the camera
// that draws the object's layer sees its position.
class TextMesh : public Behaviour {
public:
    float fontSize = 36;
    Color color = Color::white();

    const std::string& text() const { return text_; }
    // A changed text rebuilds the mesh; the same text again does not.
    void SetText(const std::string& text);
    // Rebuilds the mesh now (after a change of scale, say).
    void ForceMeshUpdate() { ++meshRebuilds_; }
    int meshRebuildCount() const { return meshRebuilds_; }

private:
    std::string text_;
    int meshRebuilds_ = 0;
};

}  // namespace eng
