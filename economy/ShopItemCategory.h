#pragma once
#include <string>

#include "economy/ShopItemQuality.h"
#include "platform/engine/Math.h"
#include "platform/io/Json.h"
#include "platform/io/MathRecords.h"

// The look of a shop shelf of one quality.
struct ShopItemCategory {
    ShopItemQuality quality = ShopItemQuality::Standard;
    std::string titleName;
    eng::Color backgroundColor = eng::Color::white();
    eng::Color textColor = eng::Color::black();
    RECORD(ShopItemCategory, quality, titleName, backgroundColor, textColor)
};
