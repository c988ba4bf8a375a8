/*
 * Stores new text and counts a rebuild only when it differs.
 */
#include "platform/render/TextMesh.h"

namespace eng {

void TextMesh::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    ForceMeshUpdate();
}

}  // namespace eng
