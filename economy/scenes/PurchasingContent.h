#pragma once

namespace PurchasingContent {
// The purchase overlay's templates: the currency pack panel, the full-screen offer overlay, its
// offer panels of 3 to 6 lines and their line; and the scratch-card panel.
void Register();
// The purchase overlay "scene_purchasing_overlay".
void RegisterScene();
}  // namespace PurchasingContent
