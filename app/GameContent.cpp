#include "app/GameContent.h"

namespace tollymere {
const char* const kGameName = "Tollymere Bingo";

void RegisterGameContent() {}
}  // namespace tollymere
