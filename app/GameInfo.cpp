// Identity of the game build, linked into every binary of the game library.
namespace tollymere {
const char* kGameName = "Tollymere Bingo";
}
