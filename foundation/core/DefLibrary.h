#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/io/Json.h"

// Named definition assets of one type (sound definitions, animation presets, button definitions,
// skins ...), each its own file content/defs/<name>.json, loaded through eng::Resources on first
// use and kept. A missing asset answers none (one log line) and is tried again on its next use.
template <class T>
class DefLibrary {
public:
    static T* Find(const std::string& name) {
        if (name.empty()) return nullptr;
        auto& defs = S();
        auto it = defs.find(name);
        if (it != defs.end()) return it->second.get();
        auto def = eng::Resources::LoadDefinition<T>(name);
        if (!def) return nullptr;
        Named(*def, name);
        return (defs[name] = std::move(def)).get();
    }
    // Adds or replaces an asset made by code (content builders and tests).
    static T* Add(const std::string& name, T def = T{}) {
        auto& slot = S()[name];
        slot = std::make_unique<T>(std::move(def));
        Named(*slot, name);
        return slot.get();
    }
    // Forgets every asset; the next use reads the files again.
    static void Reset() { S().clear(); }

private:
    static std::map<std::string, std::unique_ptr<T>>& S() {
        static std::map<std::string, std::unique_ptr<T>> defs;
        static const ResetRegistry::Entry resets{"DefLibrary", [] { defs.clear(); }};
        return defs;
    }
    static void Named(T& def, const std::string& name) {
        if constexpr (requires { def.assetName = name; }) def.assetName = name;
    }
};

// A reference to a named definition asset, written in JSON as the asset's name. Code may point it
// at an asset directly instead (the asset must outlive the reference).
template <class T>
struct DefRef {
    std::string name;
    T* direct = nullptr;

    DefRef() = default;
    DefRef(std::string n) : name(std::move(n)) {}
    DefRef(const char* n) : name(n) {}
    DefRef(T* p) : direct(p) {}

    T* Get() const { return direct ? direct : DefLibrary<T>::Find(name); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return direct || !name.empty(); }
    bool operator==(const DefRef& o) const { return Get() == o.Get(); }

    template <class J>
    void WriteJson(J& j) const {
        if constexpr (requires { direct->assetName; }) {
            if (direct && name.empty()) {
                j = direct->assetName;
                return;
            }
        }
        j = name;
    }
    template <class J>
    bool ReadJson(const J& j) {
        if (j.is_null()) {
            name.clear();
            direct = nullptr;
            return true;
        }
        if (!j.is_string()) return false;
        name = j.template get<std::string>();
        direct = nullptr;
        return true;
    }
};
