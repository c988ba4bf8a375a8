/*
 * Turns one list of (name, value) pairs into an enum, a compile-time name table and a ToString.
 * KX_ENUM walks the list twice through KX_ENUM_FOR_EACH_, once to write the members and once to
 * write the table rows. The templates below know no enum themselves: they call KXEnumNames with a
 * value, and the value's type selects the table generated beside that enum. Both lookups search
 * the table in declaration order.
 */
#pragma once
#include <array>
#include <string>
#include <type_traits>

// One declaration of an enumeration with explicit values gives the enum, its name table and
// ToString, so the names can never drift from the members:
//   KX_ENUM(Fruit, (None, -1), (Apple, 0), (Pear, 3))
// declares enum class Fruit, constexpr KXEnumNames(Fruit) (what KXUtils::ParseEnum reads names
// with, found by argument-dependent lookup) and ToString(Fruit). Use it at namespace scope.
// Names and values are what saved data and telemetry carry: change neither.

template <class E>
struct KXEnumName {
    // Must stay an aggregate with the value first, because the table rows are written as {value,
    // name}.
    E value;
    const char* name;
};

// The member's name; the decimal value for a number that names no member (read from data).
template <class E>
std::string KXEnumToString(E value) {
    // The argument only selects the overload; its value is ignored. The table is a temporary that
    // lives until the loop ends. Where two members share a value, the one declared first gives the
    // name.
    for (const auto& entry : KXEnumNames(value))
        if (entry.value == value) return entry.name;
    // A scoped enum doesn't convert to a number by itself, hence the cast. For the Fruit example,
    // 3 gives "Pear" and 2 gives "2".
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// True for a value that names a member.
template <class E>
constexpr bool KXEnumIsMember(E value) {
    // Being constexpr, this also works in a static_assert. For Fruit, -1 is a member and 1 is not,
    // so a plain range check would not do where values have gaps.
    for (const auto& entry : KXEnumNames(value))
        if (entry.value == value) return true;
    return false;
}

// ---- the expansion ----
#define KX_ENUM_MEMBER_(name, value) name = value,
// A row sees only its pair and not the enum's name, so it relies on the alias KXEnumType_ that
// KX_ENUM declares around the table. The trailing comma is legal both here and in the member list.
#define KX_ENUM_ENTRY_(name, value) {KXEnumType_::name, #name},
// The pair brings its own parentheses: KX_ENUM_MEMBER_ followed by (Apple, 0) becomes a macro call
// on the next scan and yields "Apple = 0,".
#define KX_ENUM_MEMBER_PAIR_(pair) KX_ENUM_MEMBER_ pair
// The pair has been macro-expanded by the time #name makes it a string, so a member must not share
// its name with a defined macro, or the replacement would end up in the enum and the table.
#define KX_ENUM_ENTRY_PAIR_(pair) KX_ENUM_ENTRY_ pair

// Applies m to each argument (up to 48).
#define KX_ENUM_FOR_EACH_1_(m, x) m(x)
// The preprocessor won't expand a macro inside its own expansion, so each count needs its own
// macro: it handles the first argument and passes the rest to the next lower one. A parenthesised
// pair counts as one argument despite its comma.
#define KX_ENUM_FOR_EACH_2_(m, x, ...) m(x) KX_ENUM_FOR_EACH_1_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_3_(m, x, ...) m(x) KX_ENUM_FOR_EACH_2_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_4_(m, x, ...) m(x) KX_ENUM_FOR_EACH_3_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_5_(m, x, ...) m(x) KX_ENUM_FOR_EACH_4_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_6_(m, x, ...) m(x) KX_ENUM_FOR_EACH_5_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_7_(m, x, ...) m(x) KX_ENUM_FOR_EACH_6_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_8_(m, x, ...) m(x) KX_ENUM_FOR_EACH_7_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_9_(m, x, ...) m(x) KX_ENUM_FOR_EACH_8_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_10_(m, x, ...) m(x) KX_ENUM_FOR_EACH_9_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_11_(m, x, ...) m(x) KX_ENUM_FOR_EACH_10_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_12_(m, x, ...) m(x) KX_ENUM_FOR_EACH_11_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_13_(m, x, ...) m(x) KX_ENUM_FOR_EACH_12_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_14_(m, x, ...) m(x) KX_ENUM_FOR_EACH_13_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_15_(m, x, ...) m(x) KX_ENUM_FOR_EACH_14_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_16_(m, x, ...) m(x) KX_ENUM_FOR_EACH_15_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_17_(m, x, ...) m(x) KX_ENUM_FOR_EACH_16_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_18_(m, x, ...) m(x) KX_ENUM_FOR_EACH_17_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_19_(m, x, ...) m(x) KX_ENUM_FOR_EACH_18_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_20_(m, x, ...) m(x) KX_ENUM_FOR_EACH_19_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_21_(m, x, ...) m(x) KX_ENUM_FOR_EACH_20_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_22_(m, x, ...) m(x) KX_ENUM_FOR_EACH_21_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_23_(m, x, ...) m(x) KX_ENUM_FOR_EACH_22_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_24_(m, x, ...) m(x) KX_ENUM_FOR_EACH_23_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_25_(m, x, ...) m(x) KX_ENUM_FOR_EACH_24_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_26_(m, x, ...) m(x) KX_ENUM_FOR_EACH_25_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_27_(m, x, ...) m(x) KX_ENUM_FOR_EACH_26_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_28_(m, x, ...) m(x) KX_ENUM_FOR_EACH_27_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_29_(m, x, ...) m(x) KX_ENUM_FOR_EACH_28_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_30_(m, x, ...) m(x) KX_ENUM_FOR_EACH_29_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_31_(m, x, ...) m(x) KX_ENUM_FOR_EACH_30_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_32_(m, x, ...) m(x) KX_ENUM_FOR_EACH_31_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_33_(m, x, ...) m(x) KX_ENUM_FOR_EACH_32_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_34_(m, x, ...) m(x) KX_ENUM_FOR_EACH_33_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_35_(m, x, ...) m(x) KX_ENUM_FOR_EACH_34_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_36_(m, x, ...) m(x) KX_ENUM_FOR_EACH_35_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_37_(m, x, ...) m(x) KX_ENUM_FOR_EACH_36_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_38_(m, x, ...) m(x) KX_ENUM_FOR_EACH_37_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_39_(m, x, ...) m(x) KX_ENUM_FOR_EACH_38_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_40_(m, x, ...) m(x) KX_ENUM_FOR_EACH_39_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_41_(m, x, ...) m(x) KX_ENUM_FOR_EACH_40_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_42_(m, x, ...) m(x) KX_ENUM_FOR_EACH_41_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_43_(m, x, ...) m(x) KX_ENUM_FOR_EACH_42_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_44_(m, x, ...) m(x) KX_ENUM_FOR_EACH_43_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_45_(m, x, ...) m(x) KX_ENUM_FOR_EACH_44_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_46_(m, x, ...) m(x) KX_ENUM_FOR_EACH_45_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_47_(m, x, ...) m(x) KX_ENUM_FOR_EACH_46_(m, __VA_ARGS__)
#define KX_ENUM_FOR_EACH_48_(m, x, ...) m(x) KX_ENUM_FOR_EACH_47_(m, __VA_ARGS__)
// Answers its 49th argument, whatever the first 48 are.
#define KX_ENUM_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                      _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                      _41, _42, _43, _44, _45, _46, _47, _48, name, ...)                                              \
    name
// The arguments push the descending list to the right, so the macro that lands in 49th place
// matches their count: with 3 pairs, places 4 to 48 hold the macros for 48 down to 4, and place 49
// holds KX_ENUM_FOR_EACH_3_. With 49 pairs the last pair itself would be picked and the expansion
// would fail. Raising the limit takes a new numbered macro, a new placeholder in KX_ENUM_PICK_ and
// a new entry at the head of this list.
#define KX_ENUM_FOR_EACH_(m, ...)                                                                                     \
    KX_ENUM_PICK_(                                                                                                    \
        __VA_ARGS__, KX_ENUM_FOR_EACH_48_, KX_ENUM_FOR_EACH_47_, KX_ENUM_FOR_EACH_46_, KX_ENUM_FOR_EACH_45_,          \
        KX_ENUM_FOR_EACH_44_, KX_ENUM_FOR_EACH_43_, KX_ENUM_FOR_EACH_42_, KX_ENUM_FOR_EACH_41_, KX_ENUM_FOR_EACH_40_, \
        KX_ENUM_FOR_EACH_39_, KX_ENUM_FOR_EACH_38_, KX_ENUM_FOR_EACH_37_, KX_ENUM_FOR_EACH_36_, KX_ENUM_FOR_EACH_35_, \
        KX_ENUM_FOR_EACH_34_, KX_ENUM_FOR_EACH_33_, KX_ENUM_FOR_EACH_32_, KX_ENUM_FOR_EACH_31_, KX_ENUM_FOR_EACH_30_, \
        KX_ENUM_FOR_EACH_29_, KX_ENUM_FOR_EACH_28_, KX_ENUM_FOR_EACH_27_, KX_ENUM_FOR_EACH_26_, KX_ENUM_FOR_EACH_25_, \
        KX_ENUM_FOR_EACH_24_, KX_ENUM_FOR_EACH_23_, KX_ENUM_FOR_EACH_22_, KX_ENUM_FOR_EACH_21_, KX_ENUM_FOR_EACH_20_, \
        KX_ENUM_FOR_EACH_19_, KX_ENUM_FOR_EACH_18_, KX_ENUM_FOR_EACH_17_, KX_ENUM_FOR_EACH_16_, KX_ENUM_FOR_EACH_15_, \
        KX_ENUM_FOR_EACH_14_, KX_ENUM_FOR_EACH_13_, KX_ENUM_FOR_EACH_12_, KX_ENUM_FOR_EACH_11_, KX_ENUM_FOR_EACH_10_, \
        KX_ENUM_FOR_EACH_9_, KX_ENUM_FOR_EACH_8_, KX_ENUM_FOR_EACH_7_, KX_ENUM_FOR_EACH_6_, KX_ENUM_FOR_EACH_5_,      \
        KX_ENUM_FOR_EACH_4_, KX_ENUM_FOR_EACH_3_, KX_ENUM_FOR_EACH_2_, KX_ENUM_FOR_EACH_1_)                           \
    (m, __VA_ARGS__)

// The table function is constexpr, which makes it implicitly inline, and ToString is marked
// inline, so a header using this can be included in many sources. The enum's underlying type is
// int, so each value must fit one. The explicit element type in to_array lets the braced rows
// convert, while the array's length is deduced from their number.
#define KX_ENUM(Type, ...)                                                                             \
    enum class Type { KX_ENUM_FOR_EACH_(KX_ENUM_MEMBER_PAIR_, __VA_ARGS__) };                          \
    constexpr auto KXEnumNames(Type) {                                                                 \
        using KXEnumType_ = Type;                                                                      \
        return std::to_array<KXEnumName<Type>>({KX_ENUM_FOR_EACH_(KX_ENUM_ENTRY_PAIR_, __VA_ARGS__)}); \
    }                                                                                                  \
    inline std::string ToString(Type value) { return KXEnumToString(value); }
