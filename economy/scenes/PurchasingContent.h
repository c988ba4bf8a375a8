#pragma once

namespace PurchasingContent {
// The purchase overlay's templates: the full-screen offer overlay, its offer panels of 3 to 6 lines
// and their line.
void Register();
}  // namespace PurchasingContent
