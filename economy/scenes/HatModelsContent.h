#pragma once

namespace HatModelsContent {
// One 3D template per hat of the shop database, under the template name the hat gives: a marked
// hat model with its own (switched off) preview camera. Names already registered are left alone.
void RegisterTemplates();
}  // namespace HatModelsContent
