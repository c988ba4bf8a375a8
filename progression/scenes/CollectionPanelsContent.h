#pragma once

namespace CollectionPanelsContent {
// The inventory's collection panels: the stamp collection, the running game event and one timed
// challenge.
void Register();
}  // namespace CollectionPanelsContent
