/*
 * Fills one stamp's picture, texts and colours, and pulses its scale when the owned count changes.
 * InitFromController sets everything up and starts the picture's loading; AddNewFromController
 * later refreshes the texts and may start the pulse, which Update then runs until its time is up.
 */
#include "progression/UI_StampItem.h"

#include "foundation/core/KXRandom.h"
#include "foundation/media/ImageLoader.h"
#include "platform/engine/Time.h"
#include "progression/StampsDB.h"

void UI_StampItem::InitFromController(StampRarity rarity, const StampDef& def, int amount_) {
    amount = amount_;
    // An item that already has a texture keeps it, so a repeated call loads nothing again.
    if (auto* raw = rawImage.Get(); raw && raw->texture.empty() && !def.fileName.empty()) {
        eng::Ref<UI_StampItem> self(this);
        ImageLoader::Inst()->LoadJpeg(
            "GameAssets/Stamps/" + def.fileName,
            [self](std::shared_ptr<eng::Texture2D> texture) {
                auto* s = self.Get();
                if (!s) return;
                if (auto* r = s->rawImage.Get()) r->texture = texture ? texture->name : "";
                // The image refers to the texture by name only; this shared pointer keeps the
                // item's own hold on it.
                s->texture_ = std::move(texture);
            },
            ImageLoader::FolderType::StreamingAssets);
    }
    SetTexts(rarity, def);
    if (auto* turn = rotationGO.Get()) turn->SetLocalEulerAngles({0, 0, KXRandom::RandBetweenFloat(-8, 8)});
    state = 0;
}

void UI_StampItem::SetTexts(StampRarity rarity, const StampDef& def) {
    if (auto* t = titleText.Get()) t->text = def.displayName;
    if (auto* t = descriptionText.Get()) t->text = "Owned: " + std::to_string(amount);
    const size_t r = static_cast<size_t>(rarity);
    // A rarity without an entry in rimColors leaves the rim's colour unchanged.
    if (auto* rim = outerRimImage.Get(); rim && r < rimColors.size()) rim->color = rimColors[r];
    if (auto* raw = rawImage.Get()) raw->color = amount > 0 ? eng::Color::white() : eng::Color(0.2f, 0.2f, 0.2f, 1);
    if (auto* t = valueText.Get()) t->text = StampsDB::ValueText(def.value);
}

void UI_StampItem::AddNewFromController(StampRarity rarity, const StampDef& def, int amount_) {
    // The comparison must come before amount is overwritten below, or no change would be noticed.
    if (amount_ != amount) {
        state = 1;
        timer = 0;
        timerMax = addedTime;
    }
    amount = amount_;
    SetTexts(rarity, def);
}

void UI_StampItem::Update() {
    if (state != 1) return;
    timer += eng::Time::deltaTime();
    // Clamping the timer makes the last evaluation fall exactly on the curve's end.
    if (timer >= timerMax) {
        timer = timerMax;
        state = 0;
    }
    // With a multiplier of 0.2, a curve value of 1 gives a scale of 1.2. A zero duration goes
    // straight to the curve's end.
    const float s = 1 + addedCurve.Evaluate(timerMax > 0 ? timer / timerMax : 1) * addedCurveMultiplier;
    transform()->localScale = {s, s, s};
}
