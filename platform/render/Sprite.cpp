/*
 * Cuts sprites out of textures and keeps each one findable by name while it lives. Construction
 * and destruction add the object to and remove it from a live list, which Find searches; Create
 * checks its input, logging and returning null on a refusal, before it constructs anything.
 */
#include "platform/render/Sprite.h"

#include "platform/engine/Log.h"
#include "platform/render/LiveList.h"

namespace eng {

Sprite::Sprite() { detail::LiveList<Sprite>::Add(this); }
Sprite::~Sprite() { detail::LiveList<Sprite>::Remove(this); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite::Create without a texture");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > texture->width() ||
        rect.yMax() > texture->height()) {
        Log::Error("Sprite::Create: the rectangle is not inside texture '" + texture->name + "'");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    // The name has to be read before the next line moves the texture pointer away.
    s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) { return detail::LiveList<Sprite>::FindHeld(name); }

}  // namespace eng
