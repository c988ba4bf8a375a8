#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Log.h"
#include "platform/io/Json.h"

// Texts and results that come from the backend, read strictly: either every value present fits
// its field and the record takes them, or nothing changes and one log line says what did not fit.
// Keys the record lacks keep their values and unknown keys are ignored, as for every record.
class BackendText {
public:
    // The path of the first value in j that does not fit the record's field ("progress.numGamesPlayed"),
    // "(the whole text)" when j itself does not; empty when everything fits.
    template <class J, class T>
    static std::string Misfit(const J& j, const T& sample, const std::string& path = "");

    // Reads a text into a fresh record.
    template <class T>
    static bool Read(const std::string& what, std::string_view text, T& out) {
        T fresh;
        if (!ReadOverCopy(what, text, fresh)) return false;
        out = std::move(fresh);
        return true;
    }
    // Reads a text over the current record (missing keys keep their values).
    template <class T>
    static bool ReadOver(const std::string& what, std::string_view text, T& inOut) {
        T copy = inOut;
        if (!ReadOverCopy(what, text, copy)) return false;
        inOut = std::move(copy);
        return true;
    }
    // Reads a tree into a fresh record.
    template <class J, class T>
    static bool ReadTree(const std::string& what, const J& tree, T& out) {
        T fresh;
        if (!Check(what, tree, fresh)) return false;
        eng::json::Read(tree, fresh);
        out = std::move(fresh);
        return true;
    }

private:
    template <class J, class T>
    static bool Check(const std::string& what, const J& tree, const T& sample) {
        const std::string misfit = Misfit(tree, sample);
        if (misfit.empty()) return true;
        eng::Log::Error("Backend data " + what + " is not readable (" + misfit + "); what the game had stays in use");
        return false;
    }
    template <class T>
    static bool ReadOverCopy(const std::string& what, std::string_view text, T& target) {
        auto tree = eng::json::Parse(text);
        if (!tree) {
            eng::Log::Error("Backend data " + what + " is not JSON; what the game had stays in use");
            return false;
        }
        if (!Check(what, *tree, target)) return false;
        eng::json::Read(*tree, target);
        return true;
    }
};

template <class J, class T>
std::string BackendText::Misfit(const J& j, const T& sample, const std::string& path) {
    namespace d = eng::json::detail;
    const std::string here = path.empty() ? "(the whole text)" : path;
    auto below = [&path](const std::string& key) { return path.empty() ? key : path + "." + key; };
    if constexpr (d::CustomRead<T, J>) {
        T probe = sample;
        return probe.ReadJson(j) ? std::string() : here;
    } else if constexpr (d::Record<T>) {
        if (!j.is_object()) return here;
        std::string found;
        d::VisitFields(sample, [&](const char* name, const auto& field) {
            if (!found.empty()) return;
            auto it = j.find(name);
            if (it != j.end()) found = Misfit(*it, field, below(name));
        });
        return found;
    } else if constexpr (d::IsVector<T>::value || d::IsArray<T>::value) {
        if (!j.is_array()) return here;
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            if (auto m = Misfit(j[i], element, below(std::to_string(i))); !m.empty()) return m;
        }
        return {};
    } else if constexpr (d::IsStringMap<T>::value) {
        if (!j.is_object()) return here;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type element{};
            if (auto m = Misfit(it.value(), element, below(it.key())); !m.empty()) return m;
        }
        return {};
    } else if constexpr (d::IsOptional<T>::value) {
        typename T::value_type element{};
        return Misfit(j, sample ? *sample : element, path);
    } else if constexpr (d::IsSharedPtr<T>::value || d::IsUniquePtr<T>::value) {
        typename T::element_type element{};
        return Misfit(j, sample ? *sample : element, path);
    } else {
        T probe{};
        return d::ReadValue(j, probe) ? std::string() : here;
    }
}
