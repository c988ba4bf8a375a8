#pragma once
#include <string>

namespace eng {
class GameObject;
}

namespace BingoGameplayContent {

// The 3D models with their own camera that daubers and power-ups show (on the cards' daubs layer
// and in the pre-level slots): one template per dauber of the shop database and per power-up,
// under the template name their definition gives. Names already registered are left alone.
void RegisterPreviewModels();
// One plain preview model of that name: a quad under an orthographic camera of its own.
eng::GameObject* BuildPreviewModel(const std::string& name);

}  // namespace BingoGameplayContent
