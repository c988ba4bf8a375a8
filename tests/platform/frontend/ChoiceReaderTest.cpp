#include "platform/frontend/ChoiceReader.h"

#include <gtest/gtest.h>

using eng::frontend::Choice;
using eng::frontend::ChoiceReader;
using K = Choice::Kind;

namespace {
// The choices as short words: "3", "back", "quit", "text:abc", "end", "wait:2.50", "line:xyz", "?:abc".
std::string Describe(const std::vector<Choice>& cs) {
    std::string out;
    for (auto& c : cs) {
        if (!out.empty()) out += ' ';
        switch (c.kind) {
            case K::Number: out += std::to_string(c.number); break;
            case K::Back: out += "back"; break;
            case K::Quit: out += "quit"; break;
            case K::Text: out += "text:" + c.text; break;
            case K::EndEdit: out += "end"; break;
            case K::Wait: out += "wait:" + std::to_string(c.seconds).substr(0, 4); break;
            case K::Line: out += "line:" + c.text; break;
            case K::Unknown: out += "?:" + c.text; break;
        }
    }
    return out;
}
}  // namespace

TEST(ChoiceReader, KeysOnATerminal) {
    struct Case {
        const char* bytes;
        bool editing;
        const char* choices;
        const char* typedAfter;
    } cases[] = {
        {"12\r", false, "12", ""},
        {"1x2\n", false, "12", ""},   // letters other than b and q are ignored
        {"7", false, "", "7"},        // waits for Enter
        {"\x1b", false, "back", ""},  // a lone Escape is the back key
        {"b", false, "back", ""},
        {"q", false, "quit", ""},
        {"\x1b[A\x1bOP3\r", false, "3", ""},  // arrow and function keys are skipped
        {"4\x7f"
         "5\r",
         false, "5", ""},                         // backspace
        {"\r", false, "", ""},                    // Enter on nothing
        {"bq\r", true, "text:bq", ""},            // while editing, letters are text
        {"h\xc3\xa9\x7f\r", true, "text:h", ""},  // backspace takes a whole character
        {"ab\x1b", true, "end", ""},              // Escape ends the edit
        {"1234567\r", false, "123456", ""},       // at most six digits
    };
    for (auto& c : cases) {
        ChoiceReader r(true);
        EXPECT_EQ(Describe(r.Feed(c.bytes, c.editing)), c.choices) << c.bytes;
        EXPECT_EQ(r.typed(), c.typedAfter) << c.bytes;
    }
    // A number typed across reads.
    ChoiceReader r(true);
    EXPECT_EQ(Describe(r.Feed("1", false)), "");
    EXPECT_EQ(Describe(r.Feed("0\r", false)), "10");
}

TEST(ChoiceReader, PipedLinesAreReadWhenTheirTurnComes) {
    ChoiceReader r(false);
    EXPECT_EQ(Describe(r.Feed("3\nb\npartial", false)), "line:3 line:b");
    EXPECT_EQ(Describe(r.Feed(" line\n", false)), "line:partial line");

    struct Case {
        const char* line;
        bool editing;
        const char* choice;
    } cases[] = {
        {" 12 ", false, "12"},
        {"b", false, "back"},
        {"back", false, "back"},
        {"\x1b", false, "back"},
        {"q", false, "quit"},
        {"quit", false, "quit"},
        {"hello", false, "?:hello"},
        {"1234567", false, "?:1234567"},
        {"Ann\r", true, "text:Ann"},
        {"b", true, "text:b"},
        {"\x1b", true, "end"},
        {"", true, "text:"},
        {"wait 2.5", false, "wait:2.50"},
        {" w 3 ", false, "wait:3.00"},
        {"wait 0", false, "wait:0.00"},
        {"wait", false, "?:wait"},
        {"wait -1", false, "?:wait -1"},
        {"wait 2s", false, "?:wait 2s"},
        {"wait 9999", false, "?:wait 9999"},
        {"wait 2", true, "text:wait 2"},
    };
    for (auto& c : cases) EXPECT_EQ(Describe({ChoiceReader::FromLine(c.line, c.editing)}), c.choice) << c.line;
}
