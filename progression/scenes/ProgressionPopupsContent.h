#pragma once

namespace ProgressionPopupsContent {
// Progression's popup templates: the new-feature overlay and the storyline popup.
void Register();
}  // namespace ProgressionPopupsContent
