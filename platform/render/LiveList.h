#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace eng::detail {

// The live instances of a type, in creation order (entries add themselves when made and remove
// themselves when gone). Never destroyed, so late destructors at exit still find it.
template <class T>
class LiveList {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        auto& v = Items();
        v.erase(std::remove(v.begin(), v.end(), item), v.end());
    }
    // The first live item of that name that is held by a shared_ptr (T shares itself).
    static std::shared_ptr<T> FindHeld(const std::string& name) {
        if (name.empty()) return nullptr;
        for (T* t : Items())
            if (t->name == name)
                if (auto held = t->weak_from_this().lock()) return std::static_pointer_cast<T>(held);
        return nullptr;
    }
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

}  // namespace eng::detail
