#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/frontend/ScreenGrid.h"

namespace eng::frontend {

// One line of a play script:
//   click <object path>      click "<visible label>"    (through the hit test, then one frame)
//   click-while "<label>"    (clicks it a second apart while one element shows it; none is fine)
//   wait <seconds>           frames <n>                 (frames of the runner's frame time)
//   expect "<text>"          expect-not "<text>"        (some visible text contains it, or none does)
//   expect-scene <name>      (a loaded scene has that name)
//   back                     (the device back key, then one frame)
//   type "<text>"            submit                     (the text field being edited, then one frame)
//   dump                     (prints the screen)
//   # a comment; blank lines are skipped
struct ScriptStep {
    enum class Kind {
        ClickPath,
        ClickLabel,
        ClickWhile,
        Wait,
        Frames,
        Expect,
        ExpectNot,
        ExpectScene,
        Back,
        Type,
        Submit,
        Dump
    };
    Kind kind = Kind::Dump;
    int line = 0;        // 1-based line in the script
    std::string source;  // the line as written, trimmed
    std::string text;    // path, label, text or scene name
    double seconds = 0;
    long long frames = 0;
};

struct ScriptFailure {
    int line = 0;         // 0 when nothing failed
    std::string message;  // "<name>:<line>: <step>: <reason>"
    std::string screen;   // the screen at the failure, with its legend; empty for a malformed line
};

// Reads a whole script; answers false with the first malformed line.
bool ParseScript(const std::string& text, const std::string& sourceName, std::vector<ScriptStep>& steps,
                 ScriptFailure& failure);

// Plays script steps against the running engine, headless: frames advance by frameSeconds each.
class ScriptRunner {
public:
    ScriptRunner(int cols, int rows, std::ostream& out) : grid_(cols, rows), out_(out) {}
    std::string sourceName = "script";
    float frameSeconds = 1.0f / 60.0f;

    // Runs the steps in order and stops at the first that fails; true when all passed.
    bool Run(const std::vector<ScriptStep>& steps);
    const ScriptFailure& failure() const { return failure_; }
    ScreenGrid& grid() { return grid_; }

private:
    bool Step(const ScriptStep& s);
    bool Fail(const ScriptStep& s, const std::string& reason, bool withScreen = true);
    void RunFrames(long long n);
    // The clickable elements showing the label exactly, else those whose label contains it.
    std::vector<const Clickable*> Labelled(const std::string& label);
    std::string Screen();

    ScreenGrid grid_;
    std::ostream& out_;
    ScriptFailure failure_;
};

}  // namespace eng::frontend
