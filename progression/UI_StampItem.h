#pragma once
#include <memory>
#include <vector>

#include "foundation/anim/UI_ScrollerBase.h"
#include "platform/anim/Curve.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "progression/StampDef.h"

// One stamp kind in the stamp book: its picture (dimmed while none is owned), name, owned count,
// value and a rim in its rarity's colour, tilted a little at random.
class UI_StampItem : public UI_ScrollerBase {
public:
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Image> outerRimImage;
    std::vector<eng::Color> rimColors;  // by rarity
    eng::Ref<eng::Transform> rotationGO;
    eng::AnimationCurve addedCurve;
    float addedCurveMultiplier = 0.2f;
    float addedTime = 0.5f;
    int state = 0;  // 0 idle, 1 pulsing
    float timer = 0;
    float timerMax = 0;
    int amount = 0;

    void InitFromController(StampRarity rarity, const StampDef& def, int amount);
    // Pulses when the owned count changed, then shows the new count.
    void AddNewFromController(StampRarity rarity, const StampDef& def, int amount);
    void Update() override;

private:
    void SetTexts(StampRarity rarity, const StampDef& def);
    std::shared_ptr<eng::Texture2D> texture_;
};

// A row of stamps in the book.
class UI_StampItemHorizGroup : public eng::Behaviour {};

// A rarity's title in the book.
class UI_StampItemTitleSpacer : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
};
