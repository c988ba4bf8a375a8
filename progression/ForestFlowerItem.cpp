/*
 * Eases the drawn scale towards a target set by growth, covering a fixed share of the gap per
 * Update, so its speed follows the frame rate.
 */
#include "progression/ForestFlowerItem.h"

#include "foundation/core/KXUtils.h"

void ForestFlowerItem::InitFromController() {
    scale = scale_seed;
    toScale = scale_seed;
}

void ForestFlowerItem::SetGrowth(float growth) {
    // With the default scales, growth 0.01 stays at 0.2 and growth 0.5 aims for 0.65.
    toScale = growth <= kSeedGrowth ? scale_seed : KXUtils::ScaleTo(scale0, scale1, 0, 1, growth);
}

void ForestFlowerItem::Update() {
    scale += (toScale - scale) * kCloseFraction;
    transform()->localScale = {scale, scale, scale};
}
