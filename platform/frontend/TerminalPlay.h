#pragma once

namespace eng::frontend {

struct TerminalOptions {
    int cols = 0, rows = 0;     // the grid; 0 takes the terminal's size (100 x 40 when not a terminal)
    int redrawEveryFrames = 3;  // how often the screen is drawn and, when changed, shown
    int speed = 1;              // engine frames run for each real frame (game time runs this much faster)
    int inputFd = 0;
    int outputFd = 1;
};

// Plays the loaded scenes in a terminal: the frame loop runs in real time at the target frame rate,
// the screen is shown as a character grid whenever it changes, and the player's choices (a number
// and Enter, Escape or "b" for the device back key, "q" to quit) become clicks through the hit test
// and key presses. Works with piped input too: one choice a line, each taken once the screen has
// been drawn after the one before; "wait S" holds the next choice back for S seconds of game time.
// At the end of the input the game plays on for a second, then stops. Answers the exit code.
int PlayInTerminal(const TerminalOptions& options);

}  // namespace eng::frontend
