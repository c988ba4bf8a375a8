#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace eng {

// A rectangle of a texture shown as a picture. Screens refer to sprites by name; Find answers
// the live one. Sprites are shared: hold them in a std::shared_ptr.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    // rect is in the texture's pixels; pivot in fractions of the rect. None (logged) when the
    // texture is missing or the rect is not inside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    static std::shared_ptr<Sprite> Find(const std::string& name);

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite();

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

private:
    Sprite();
};

}  // namespace eng
