#pragma once
#include <cstdint>
#include <memory>

namespace eng {

namespace detail {
// Shared with every Ref to an object; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
struct World;
}  // namespace detail

// Base of everything that can be destroyed and weakly referenced.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until the object has been destroyed (at the end of the frame for Destroy).
    bool IsAlive() const { return life_->alive; }
    // True once Destroy was called on it or an ancestor, even before the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }
    uint64_t GetInstanceID() const { return reinterpret_cast<uint64_t>(this); }

protected:
    std::shared_ptr<detail::Life> life_;
    bool destroyPending_ = false;
    friend struct detail::World;
};

// Destroys at the end of the current frame (the object keeps working until then).
void Destroy(Object* obj);
// Destroys now: callbacks run at once; memory is released at the end of the frame.
void DestroyImmediate(Object* obj);

}  // namespace eng
