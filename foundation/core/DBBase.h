#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Resources.h"

// One definition asset of type T, loaded by name from the built-in resources on first use and then
// kept for the run. While it can't be loaded it answers none and is tried again on the next use.
// A slot joins the reset registry when it first holds an asset, so a reset unloads it.
template <class T>
class DBAssetSlot {
public:
    T* Get(std::string_view name) {
        if (!asset_) Hold(eng::Resources::LoadDefinition<T>(std::string(name)), std::string(name));
        return asset_.get();
    }
    bool IsLoaded() const { return asset_ != nullptr; }
    // Replaces the asset with one made by code (tests, content tools).
    T* Provide(T value) {
        std::string label = "provided definition";
        if constexpr (requires { T::kTypeName; }) label = T::kTypeName;
        Hold(std::make_unique<T>(std::move(value)), std::move(label));
        return asset_.get();
    }
    // Forgets the asset so the next use loads it again (tests, content reloads).
    void Unload() { asset_.reset(); }

private:
    void Hold(std::unique_ptr<T> asset, std::string owner) {
        asset_ = std::move(asset);
        if (asset_) reset_.Register(std::move(owner), [this] { Unload(); });
    }

    std::unique_ptr<T> asset_;
    ResetRegistry::Scoped reset_;
};

// Base of every definition database: T is the database's own type and names its asset with
// `static constexpr const char* kTypeName` (the type's name, "GlobalDatabase").
template <class T>
class DBBase {
public:
    static T* Get() { return GetInternal(); }
    static T* GetInternal() { return GetInternal(T::kTypeName); }
    static T* GetInternal(std::string_view name) { return asset.Get(name); }
    static void Unload() { asset.Unload(); }
    static T* Provide(T value) { return asset.Provide(std::move(value)); }

protected:
    static inline DBAssetSlot<T> asset;
};
