#pragma once
#include <array>
#include <string>

#include "foundation/core/KXUtils.h"

// The power-up balls a game can hold.
enum class PowerupType {
    None = -1,
    SingleDaub = 0,
    DoubleDaub = 100,
    InstantBingo = 200,
    DoubleInstantBingo = 300,
    ExtraTokens = 400,
    ExtraTickets = 500,
    ExtraBalls = 600,
    QuestionMark = 10000,
};

constexpr auto KXEnumNames(PowerupType) {
    using T = PowerupType;
    return std::to_array<KXEnumName<T>>({
        {T::None, "None"},
        {T::SingleDaub, "SingleDaub"},
        {T::DoubleDaub, "DoubleDaub"},
        {T::InstantBingo, "InstantBingo"},
        {T::DoubleInstantBingo, "DoubleInstantBingo"},
        {T::ExtraTokens, "ExtraTokens"},
        {T::ExtraTickets, "ExtraTickets"},
        {T::ExtraBalls, "ExtraBalls"},
        {T::QuestionMark, "QuestionMark"},
    });
}

// The member name; the decimal value for a number that names no member.
std::string ToString(PowerupType type);
