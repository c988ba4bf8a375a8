#pragma once
#include <string>

namespace tollymere {
// Makes sure the player's data folder can keep what the game writes: creates it when missing and
// tries a small write in it. Answers why it can't ("is a file, not a folder", "is read-only", the
// system's reason), empty when it can.
std::string DataFolderProblem(const std::string& dir);
}  // namespace tollymere
