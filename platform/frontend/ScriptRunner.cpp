/*
 * Turns the text of a play script into steps and plays them against the engine. ParseScript checks
 * the form of the lines without touching the engine and gives up at the first bad one; Run then
 * hands the steps in order to Step, which clicks, types, waits or checks. Steps that send input
 * run frames afterwards so that the scene has reacted before the next step looks. Labels and texts
 * are looked up in one shared grid, which has to be redrawn before each look. A failed step goes
 * through Fail, which keeps the reason and the screen and ends the run.
 */
#include "platform/frontend/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace eng::frontend {
namespace {

// Carriage returns count as blanks, so a script with Windows line ends parses alike. Blanks alone
// give an empty string.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A quoted argument may hold quotes and '#'; it ends at the first quote after which only blanks or a
// comment follow.
bool Unquote(const std::string& arg, std::string& out) {
    // A lone quote can't both open and close, hence the minimum of two characters.
    if (arg.size() < 2 || arg.front() != '"') return false;
    // For "a "b" c" # note the quotes around b are passed over, since b or c follows them; the one
    // before # note ends the text, giving a "b" c.
    for (size_t q = arg.find('"', 1); q != std::string::npos; q = arg.find('"', q + 1)) {
        std::string rest = Trim(arg.substr(q + 1));
        if (rest.empty() || rest[0] == '#') {
            out = arg.substr(1, q - 1);
            return true;
        }
    }
    return false;
}

// A bare argument ends where a comment starts (a '#' after a blank).
std::string WithoutComment(const std::string& arg) {
    // A '#' inside a word stays: Panel#2 is kept whole, while Panel #2 becomes Panel. An argument
    // that is all comment comes out empty.
    for (size_t i = 0; i < arg.size(); ++i)
        if (arg[i] == '#' && (i == 0 || arg[i - 1] == ' ' || arg[i - 1] == '\t')) return Trim(arg.substr(0, i));
    return arg;
}

}  // namespace

// Steps are appended, so those read before a malformed line are still in the list when this
// answers false. The failure is written only in that case. A script without steps is valid.
bool ParseScript(const std::string& text, const std::string& sourceName, std::vector<ScriptStep>& steps,
                 ScriptFailure& failure) {
    using K = ScriptStep::Kind;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // the script.
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find_first_of(" \t");
        std::string word = line.substr(0, sp);
        std::string arg = sp == std::string::npos ? std::string() : Trim(line.substr(sp));
        // A quoted argument is left whole here, because only Unquote can tell a '#' in the text
        // from a comment.
        if (arg.empty() || arg.front() != '"') arg = WithoutComment(arg);
        ScriptStep s;
        s.line = lineNo;
        s.source = line;
        auto bad = [&](const std::string& why) {
            failure = {lineNo, sourceName + ":" + std::to_string(lineNo) + ": " + line + ": " + why, {}};
            return false;
        };
        // An empty text is refused: every label contains the empty string, so it would match them
        // all.
        auto needQuoted = [&](K kind) {
            s.kind = kind;
            return Unquote(arg, s.text) && !s.text.empty();
        };
        if (word == "click-while") {
            if (!needQuoted(K::ClickWhile)) return bad("click-while needs a \"label\"");
        } else if (word == "click") {
            if (arg.empty()) return bad("click needs an object path or a \"label\"");
            if (arg.front() == '"') {
                if (!needQuoted(K::ClickLabel)) return bad("the label needs a closing quote");
            } else {
                s.kind = K::ClickPath;
                s.text = arg;
            }
        } else if (word == "wait" || word == "frames") {
            char* end = nullptr;
            // strtod accepts an empty string as 0 with nothing left over, so emptiness is tested
            // separately. Writing !(v >= 0) also turns away NaN, and the upper bound turns away
            // infinity and keeps the cast to long long in range.
            double v = std::strtod(arg.c_str(), &end);
            bool whole = word == "frames" ? std::floor(v) == v : true;
            if (arg.empty() || *end != '\0' || !(v >= 0) || v > 86400 * 60.0 || !whole)
                return bad(word == "wait" ? "wait needs seconds >= 0" : "frames needs a whole number >= 0");
            s.kind = word == "wait" ? K::Wait : K::Frames;
            // Both fields are filled for either word; Step reads seconds for wait and frames for
            // frames.
            s.seconds = v;
            s.frames = static_cast<long long>(v);
        } else if (word == "expect" || word == "expect-not" || word == "type") {
            K kind = word == "expect" ? K::Expect : word == "type" ? K::Type : K::ExpectNot;
            if (!needQuoted(kind)) return bad(word + " needs a \"quoted text\"");
        } else if (word == "expect-scene") {
            if (arg.empty()) return bad("expect-scene needs a scene name");
            s.kind = K::ExpectScene;
            s.text = arg;
        } else if (word == "back" || word == "dump" || word == "submit") {
            if (!arg.empty()) return bad(word + " takes nothing after it");
            s.kind = word == "back" ? K::Back : word == "dump" ? K::Dump : K::Submit;
        } else {
            return bad("unknown step '" + word + "'");
        }
        steps.push_back(std::move(s));
    }
    return true;
}

bool ScriptRunner::Run(const std::vector<ScriptStep>& steps) {
    failure_ = {};
    for (auto& s : steps)
        if (!Step(s)) return false;
    return true;
}

// A quit request ends the frames early without telling the caller, so later steps still run,
// against a scene that no longer advances.
void ScriptRunner::RunFrames(long long n) {
    for (long long i = 0; i < n && !Application::quitRequested(); ++i) Engine::Tick(frameSeconds);
}

std::string ScriptRunner::Screen() {
    grid_.Draw();
    std::string out = grid_.ToString();
    for (auto& l : grid_.Legend(grid_.cols())) out += l + "\n";
    return out;
}

// With "Play" and "Play again" on screen, Play finds just the first, while Pla finds both. The
// pointers lead into the grid's own list, so use them before the next Draw.
std::vector<const Clickable*> ScriptRunner::Labelled(const std::string& label) {
    grid_.Draw();
    std::vector<const Clickable*> exact, partial;
    for (auto& c : grid_.clickables()) {
        if (c.label == label)
            exact.push_back(&c);
        else if (c.label.find(label) != std::string::npos)
            partial.push_back(&c);
    }
    return exact.empty() ? partial : exact;
}

// Answers false so that a step can return it directly. Taking the screen redraws the grid, so the
// reason must be complete by then.
bool ScriptRunner::Fail(const ScriptStep& s, const std::string& reason, bool withScreen) {
    failure_.line = s.line;
    failure_.message = sourceName + ":" + std::to_string(s.line) + ": " + s.source + ": " + reason;
    failure_.screen = withScreen ? Screen() : std::string();
    return false;
}

bool ScriptRunner::Step(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    switch (s.kind) {
        case K::ClickPath: {
            GameObject* go = Find(s.text);
            if (!go) return Fail(s, "no active object at that path");
            // The click may run handlers that destroy the target, so it is held in a Ref and
            // tested again afterwards.
            Ref<GameObject> target(go);
            GameObject* hit = ui::Click(go);
            if (!hit) return Fail(s, "nothing at its centre takes touches");
            // A hit on something inside the target counts, such as an image on a button; an
            // unrelated object lying over it fails the step.
            if (!target || !hit->transform()->IsChildOf(target->transform()))
                return Fail(s, "the click at its centre reached '" + hit->name + "' instead");
            RunFrames(1);
            return true;
        }
        case K::ClickWhile: {
            // Stacked popups: each is clicked away in turn, a second apart; none shown is no failure.
            for (int i = 0; i < 20; ++i) {
                // Looked up afresh each turn, as the last click and the second after it may have
                // changed what is shown.
                const std::vector<const Clickable*> found = Labelled(s.text);
                if (found.empty()) return true;
                if (found.size() > 1) return Fail(s, std::to_string(found.size()) + " elements show that label");
                Ref<GameObject> target = found[0]->object;
                GameObject* hit = grid_.Click(found[0]->number);
                if (!hit || !target || !hit->transform()->IsChildOf(target->transform()))
                    return Fail(s, "the click did not reach the element");
                RunFrames(static_cast<long long>(std::ceil(1.0 / frameSeconds - 1e-6)));
            }
            return Fail(s, "still shown after 20 clicks");
        }
        case K::ClickLabel: {
            const std::vector<const Clickable*> found = Labelled(s.text);
            if (found.empty()) return Fail(s, "no element that takes a click shows that label");
            // A label shared by several elements is refused rather than settled by picking one;
            // the message lists their numbers and labels.
            if (found.size() > 1) {
                std::string which;
                for (auto* c : found) which += " [" + std::to_string(c->number) + "] " + c->label;
                return Fail(s, std::to_string(found.size()) + " elements show that label:" + which + "; click by path");
            }
            Ref<GameObject> target = found[0]->object;
            GameObject* hit = grid_.Click(found[0]->number);
            if (!hit || !target || !hit->transform()->IsChildOf(target->transform()))
                return Fail(s, "the click did not reach the element");
            RunFrames(1);
            return true;
        }
        // Rounded up, so a short wait still runs a frame: at 1/60 s, 0.01 s is 0.6 frames and runs
        // one, and 2 s runs 120. Taking off 1e-6 keeps a tiny float excess from adding a frame.
        case K::Wait: RunFrames(static_cast<long long>(std::ceil(s.seconds / frameSeconds - 1e-6))); return true;
        case K::Frames: RunFrames(s.frames); return true;
        case K::Expect:
        case K::ExpectNot: {
            // Looks once at the present screen without waiting, so text that appears later needs a
            // wait or frames step first.
            grid_.Draw();
            bool shows = grid_.ShowsText(s.text);
            if (s.kind == K::Expect && !shows) return Fail(s, "no visible text contains it");
            if (s.kind == K::ExpectNot && shows) return Fail(s, "a visible text contains it");
            return true;
        }
        case K::ExpectScene: {
            std::string loaded;
            // Any loaded scene will do, not just the active one. The names gathered on the way
            // serve only the failure message.
            for (auto* scene : SceneManager::LoadedScenes()) {
                if (scene->name == s.text) return true;
                loaded += (loaded.empty() ? "" : ", ") + scene->name;
            }
            return Fail(s, "no such scene is loaded (loaded: " + (loaded.empty() ? std::string("none") : loaded) + ")");
        }
        case K::Back:
            // The press is queued, so a frame must run before its effect can show.
            Input::QueueKeyPress(KeyCode::Escape);
            RunFrames(1);
            return true;
        case K::Type:
        case K::Submit:
            // An earlier step has to have put a field into editing; otherwise nothing is sent.
            if (!InputField::focused()) return Fail(s, "no text field is being edited");
            if (s.kind == K::Type)
                ui::TypeText(s.text);
            else
                ui::Submit();
            RunFrames(1);
            return true;
        // Flushed at once, so the screen is out even if a later step never returns.
        case K::Dump: out_ << Screen() << std::flush; return true;
    }
    return true;
}

}  // namespace eng::frontend
