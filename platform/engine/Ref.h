/*
 * Pairs a raw pointer with a shared life token, and reads go through Get, which gives the pointer
 * out only while the token says alive. Since the token is shared, it can be asked after the target
 * is gone, without touching the target's memory.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace eng {

// Weak handle: reads as null once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A non-null p is dereferenced to fetch its token, so it must still be alive here.
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->LifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.Get()),
                           life_(o.Get() ? o.Life() : nullptr) {}

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    // Check the handle first: a dead target makes this dereference null.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    const std::shared_ptr<detail::Life>& Life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace eng
