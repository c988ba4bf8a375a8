#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

// RECORD(Type, field1, field2, ...) declares the persisted fields of a record, once, in order.
// That list drives both eng::json::Write and eng::json::Read. Put it in a public section of the
// struct (the fields may be private) or right after it in the same namespace (public fields only):
//
//     struct SaveState_Progress {
//         int numGamesPlayed = 0;
//         SerializableDateTime firstUseDateTime;
//         RECORD(SaveState_Progress, numGamesPlayed, firstUseDateTime)
//     };
//
// Fields may be bool, integers, enumerations (as integers), float, double, std::string, other
// records, std::vector / std::array of any of these, std::map<std::string, ...> (a JSON object),
// and std::optional / std::shared_ptr / std::unique_ptr of them, which are written as the
// defaults of what they hold when they hold nothing, and filled when read.
//
// A record may also have `OnBeforeWrite()` (run before its fields are written; a non-const one
// runs on a copy, so writing never changes the record) and `OnAfterRead()` (run after its fields
// were read from an object in the text). Any type can instead take over its own form with
// `void WriteJson(eng::json::Value&) const` and `bool ReadJson(const eng::json::Value&)`
// (false: the value didn't fit and the object kept its state).
//
// nlohmann's NLOHMANN_JSON_PASTE stops at 63 names, so the field list is walked with our own
// recursive expansion, good for a few hundred fields.
#define RECORD(Type, ...)                                               \
    template <class EngRecordSelf, class EngRecordVisit>                \
    requires std::is_same_v<std::remove_const_t<EngRecordSelf>, Type>   \
    void EngRecordFields(EngRecordSelf& self, EngRecordVisit&& visit) { \
        (void)self;                                                     \
        (void)visit;                                                    \
        ENG_RECORD_FOR_EACH(ENG_RECORD_VISIT_FIELD, __VA_ARGS__)        \
    }

#define ENG_RECORD_VISIT_FIELD(field) visit(#field, self.field);

#define ENG_RECORD_PARENS ()
#define ENG_RECORD_EXPAND(...) \
    ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(__VA_ARGS__))))
#define ENG_RECORD_EXPAND4(...) \
    ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(__VA_ARGS__))))
#define ENG_RECORD_EXPAND3(...) \
    ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(__VA_ARGS__))))
#define ENG_RECORD_EXPAND2(...) \
    ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(__VA_ARGS__))))
#define ENG_RECORD_EXPAND1(...) __VA_ARGS__
#define ENG_RECORD_FOR_EACH(macro, ...) __VA_OPT__(ENG_RECORD_EXPAND(ENG_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENG_RECORD_FOR_EACH_AGAIN ENG_RECORD_PARENS(macro, __VA_ARGS__))
#define ENG_RECORD_FOR_EACH_AGAIN() ENG_RECORD_FOR_EACH_STEP

namespace eng::json {

// The JSON tree we build and parse: objects keep their keys in insertion order.
using Value = nlohmann::ordered_json;

template <class J>
concept JsonType = std::is_same_v<J, nlohmann::ordered_json> || std::is_same_v<J, nlohmann::json>;

// Compact text of a tree. Unlike nlohmann's dump, numbers are written in their shortest exact
// form, and a number that Write put in for a float comes out as that float's shortest text
// (0.1f as 0.1). Invalid UTF-8 in strings is replaced rather than thrown about.
std::string Dump(const nlohmann::ordered_json& value);
std::string Dump(const nlohmann::json& value);

// Arrays and objects nested deeper than this make a text unreadable: building (and copying) a
// deeper tree runs off the end of the stack, and no text the game reads comes near it.
inline constexpr int kMaxNesting = 512;

// True when the text's arrays and objects nest no deeper than kMaxNesting. Cheap: one pass over
// the characters, no tree built.
bool NestingWithinLimit(std::string_view text);

// Parses a whole text. On a syntax error, or nesting beyond kMaxNesting, logs one warning saying
// why, and returns nothing.
std::optional<Value> Parse(std::string_view text);

// For code that works on a plain tree: like J::parse(text, nullptr, false), a discarded value when
// the text does not parse, and also when it nests beyond kMaxNesting. Logs nothing.
template <JsonType J>
J ParseOrDiscarded(std::string_view text) {
    if (!NestingWithinLimit(text)) return J(nlohmann::detail::value_t::discarded);
    return J::parse(text.begin(), text.end(), nullptr, false);
}

// The double that stands for a float in a tree (see Dump).
double FloatToJsonNumber(float value);

namespace detail {

template <class>
inline constexpr bool kUnsupported = false;

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) const {}
};

template <class T>
concept MemberRecord = requires(T& t) {
    t.EngRecordFields(t, FieldProbe{});
};
template <class T>
concept FreeRecord = requires(T& t) {
    EngRecordFields(t, FieldProbe{});
};
template <class T>
concept Record = MemberRecord<T> || FreeRecord<T>;

template <class T>
concept ConstBeforeWrite = requires(const T& t) {
    t.OnBeforeWrite();
};
template <class T>
concept BeforeWrite = requires(T& t) {
    t.OnBeforeWrite();
};
template <class T>
concept AfterRead = requires(T& t) {
    t.OnAfterRead();
};

template <class T, class J>
concept CustomWrite = requires(const T& t, J& j) {
    t.WriteJson(j);
};
template <class T, class J>
concept CustomRead = requires(T& t, const J& j) {
    { t.ReadJson(j) } -> std::convertible_to<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class E, class C, class A>
struct IsStringMap<std::map<std::string, E, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class E>
struct IsUniquePtr<std::unique_ptr<E>> : std::true_type {};

template <class T, class F>
void VisitFields(T& record, F&& visit) {
    using Plain = std::remove_const_t<T>;
    if constexpr (MemberRecord<Plain>) {
        // The member form reaches the fields through its `self` argument only, never `this`,
        // so calling it on a const record changes nothing.
        const_cast<Plain&>(record).EngRecordFields(record, visit);
    } else {
        EngRecordFields(record, visit);
    }
}

template <class J, class T>
void WriteValue(J& j, const T& value);
template <class J, class T>
bool ReadValue(const J& j, T& value);

template <class J, class T>
void WriteFields(J& j, const T& record) {
    j = J::object();
    VisitFields(record, [&j](const char* name, const auto& field) { WriteValue(j[name], field); });
}

template <class J, class T>
void WriteRecord(J& j, const T& record) {
    if constexpr (ConstBeforeWrite<T>) {
        record.OnBeforeWrite();
        WriteFields(j, record);
    } else if constexpr (BeforeWrite<T>) {
        static_assert(std::is_copy_constructible_v<T>,
                      "a record with a non-const OnBeforeWrite() is written from a copy, so it must be copyable");
        T copy(record);
        copy.OnBeforeWrite();
        WriteFields(j, copy);
    } else {
        WriteFields(j, record);
    }
}

// Fields left at their value because the text's didn't fit, counted across one read.
inline int& DroppedFields() {
    thread_local int dropped = 0;
    return dropped;
}

template <class J, class T>
bool ReadRecord(const J& j, T& record) {
    if (!j.is_object()) return false;
    VisitFields(record, [&j](const char* name, auto& field) {
        auto it = j.find(name);
        if (it == j.end()) return;
        if (!ReadValue(*it, field)) {
            ++DroppedFields();
            Log::Warning(std::string("JSON: ignored a value that doesn't fit '") + name + "'");
        }
    });
    if constexpr (AfterRead<T>) record.OnAfterRead();
    return true;
}

template <class J, class I>
bool ReadInteger(const J& j, I& out) {
    if (j.is_number_unsigned()) {
        auto u = j.template get<std::uint64_t>();
        if (!std::in_range<I>(u)) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.template get<std::int64_t>();
        if (!std::in_range<I>(s)) return false;
        out = static_cast<I>(s);
        return true;
    }
    return false;
}

// A field that holds no record (empty optional or pointer) is written as the defaults of one.
template <class J, class E, class Holder>
void WriteHeld(J& j, const Holder& holder) {
    if (holder) {
        WriteValue(j, *holder);
    } else {
        WriteValue(j, E{});
    }
}

template <class J, class T>
void WriteValue(J& j, const T& value) {
    if constexpr (CustomWrite<T, J>) {
        value.WriteJson(j);
    } else if constexpr (Record<T>) {
        WriteRecord(j, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        j = value;
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        j = value;
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatToJsonNumber(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        j = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = value;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        j = J::array();
        for (const auto& element : value) {
            j.emplace_back();
            WriteValue(j.back(), element);
        }
    } else if constexpr (IsStringMap<T>::value) {
        j = J::object();
        for (const auto& [key, element] : value) WriteValue(j[key], element);
    } else if constexpr (IsOptional<T>::value) {
        WriteHeld<J, typename T::value_type>(j, value);
    } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        WriteHeld<J, typename T::element_type>(j, value);
    } else if constexpr (std::is_same_v<T, J>) {
        j = value;
    } else {
        static_assert(kUnsupported<T>, "eng::json can't write this type: give it RECORD(...) or WriteJson/ReadJson");
    }
}

template <class J, class T>
bool ReadValue(const J& j, T& value) {
    if constexpr (CustomRead<T, J>) {
        return value.ReadJson(j);
    } else if constexpr (Record<T>) {
        return ReadRecord(j, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        value = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_string()) {
            // The texts the writer gives the values JSON has no numbers for.
            const auto& text = j.template get_ref<const typename J::string_t&>();
            if (text == "Infinity")
                value = std::numeric_limits<T>::infinity();
            else if (text == "-Infinity")
                value = -std::numeric_limits<T>::infinity();
            else if (text == "NaN")
                value = std::numeric_limits<T>::quiet_NaN();
            else
                return false;
            return true;
        }
        if (!j.is_number()) return false;
        const double number = j.template get<double>();
        // From here on the nearest float would be infinite.
        if (std::is_same_v<T, float> && std::abs(number) >= 0x1.ffffffp127) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        value = j.template get_ref<const typename J::string_t&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T list;
        list.reserve(j.size());
        bool allRead = true;
        for (const auto& element : j) {
            typename T::value_type item{};
            allRead = ReadValue(element, item) && allRead;
            list.push_back(std::move(item));
        }
        value = std::move(list);
        return allRead;
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) return false;
        bool allRead = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            value[i] = typename T::value_type{};
            if (i < j.size()) allRead = ReadValue(j[i], value[i]) && allRead;
        }
        return allRead;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T map;
        bool allRead = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            allRead = ReadValue(it.value(), item) && allRead;
            map.insert_or_assign(it.key(), std::move(item));
        }
        value = std::move(map);
        return allRead;
    } else if constexpr (IsOptional<T>::value) {
        if (value) return ReadValue(j, *value);
        typename T::value_type item{};
        if (!ReadValue(j, item)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (value) return ReadValue(j, *value);
        using E = typename T::element_type;
        T item;
        if constexpr (IsSharedPtr<T>::value) {
            item = std::make_shared<E>();
        } else {
            item = std::make_unique<E>();
        }
        if (!ReadValue(j, *item)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (std::is_same_v<T, J>) {
        value = j;
        return true;
    } else {
        static_assert(kUnsupported<T>, "eng::json can't read this type: give it RECORD(...) or WriteJson/ReadJson");
    }
}

void LogFailure(const char* what, const std::exception& e);

}  // namespace detail

// Puts a value into a tree: records as objects, lists as arrays, enumerations as integers.
template <JsonType J, class T>
void Write(J& j, const T& value) {
    try {
        detail::WriteValue(j, value);
    } catch (const std::exception& e) { detail::LogFailure("write", e); }
}

// Reads a tree over an existing value: keys present replace fields, missing keys keep them,
// values of the wrong type or out of range are ignored (and logged), lists are replaced whole.
// False when something didn't fit; when it is the tree itself, the value is unchanged.
template <JsonType J, class T>
bool Read(const J& j, T& value) {
    try {
        return detail::ReadValue(j, value);
    } catch (const std::exception& e) {
        detail::LogFailure("read", e);
        return false;
    }
}

// Read, also counting the record fields whose values in the tree didn't fit and were ignored.
template <JsonType J, class T>
bool Read(const J& j, T& value, int& droppedFields) {
    const int before = detail::DroppedFields();
    const bool read = Read(j, value);
    droppedFields = detail::DroppedFields() - before;
    return read;
}

template <class T>
std::string ToJson(const T& value) {
    Value tree;
    Write(tree, value);
    return Dump(tree);
}

// Reads a text over an existing value (see Read). The whole text is parsed first: a syntax
// error, or a text that isn't an object when the value is a record, changes nothing.
template <class T>
bool FromJson(T& value, std::string_view text) {
    auto tree = Parse(text);
    if (!tree) return false;
    if (detail::Record<T> && !tree->is_object()) {
        Log::Warning(std::string("JSON: expected an object, the text holds a JSON ") + tree->type_name() +
                     "; nothing changed");
        return false;
    }
    try {
        if (detail::ReadValue(*tree, value)) return true;
        Log::Warning("JSON: parts of the text didn't fit the value and were ignored");
    } catch (const std::exception& e) { detail::LogFailure("read", e); }
    return false;
}

}  // namespace eng::json
