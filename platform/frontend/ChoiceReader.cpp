/*
 * Turns input bytes into choices in one of two modes, fixed at construction. In line mode Feed
 * gathers bytes up to a newline and passes the line on unread, for FromLine to interpret later. In
 * key mode it filters escape sequences and gives the other bytes to Key, which acts at once or
 * gathers them until EndLine calls FromLine. The typed text and escape state outlast a Feed call,
 * so input may arrive in pieces.
 */
#include "platform/frontend/ChoiceReader.h"

#include <cstdlib>

namespace eng::frontend {
namespace {
constexpr char kEsc = 0x1b;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

Choice ChoiceReader::FromLine(const std::string& raw, bool editingText) {
    if (editingText) {
        if (raw.find(kEsc) != std::string::npos) return {Choice::Kind::EndEdit, 0, 0, {}};
        std::string text = raw;
        // Only the carriage return of a CRLF ending is dropped; spaces are part of the player's
        // text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return {Choice::Kind::Text, 0, 0, text};
    }
    std::string line = Trim(raw);
    if (line.find(kEsc) != std::string::npos || line == "b" || line == "back") return {Choice::Kind::Back, 0, 0, {}};
    if (line == "q" || line == "quit") return {Choice::Kind::Quit, 0, 0, {}};
    if (line.rfind("wait ", 0) == 0 || line.rfind("w ", 0) == 0) {
        // "w 2.5" is cut at the space and trimmed to "2.5". The number must fill the whole
        // argument, so "w 2.5x" falls through to Unknown.
        const std::string arg = Trim(line.substr(line.find(' ')));
        char* end = nullptr;
        const double s = std::strtod(arg.c_str(), &end);
        // Up to an hour; anything else is not a wait.
        if (!arg.empty() && end && *end == '\0' && s >= 0 && s <= 3600) return {Choice::Kind::Wait, 0, s, {}};
    }
    // Six digits at most keep atoi well inside the range of int; a longer number is Unknown.
    if (!line.empty() && line.size() <= 6 && line.find_first_not_of("0123456789") == std::string::npos)
        return {Choice::Kind::Number, std::atoi(line.c_str()), 0, {}};
    return {Choice::Kind::Unknown, 0, 0, line};
}

std::vector<Choice> ChoiceReader::Feed(std::string_view bytes, bool editingText) {
    std::vector<Choice> out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (!keys_) {
            if (c == '\n')
                EndLine(editingText, out);
            else
                typed_ += c;
            continue;
        }
        // ESC [ ... final byte, or ESC O x: a special key, ignored. A lone ESC is the back key; one
        // that ends a read is taken as lone, since a terminal sends a sequence in one write.
        if (escapeState_ == 1) {
            escapeState_ = (c == '[') ? 2 : 0;
            if (c == '[' || c == 'O') continue;
        } else if (escapeState_ == 2) {
            // Digits and semicolons lie below this range and are skipped: in ESC [ 3 ~ the 3
            // passes by and the ~ ends the sequence.
            if (c >= 0x40 && c <= 0x7e) escapeState_ = 0;
            continue;
        }
        if (c == kEsc && i + 1 < bytes.size() && (bytes[i + 1] == '[' || bytes[i + 1] == 'O')) {
            escapeState_ = 1;
            continue;
        }
        Key(c, editingText, out);
    }
    return out;
}

void ChoiceReader::Key(char c, bool editingText, std::vector<Choice>& out) {
    if (c == '\r' || c == '\n') {
        EndLine(editingText, out);
        return;
    }
    if (c == 0x7f || c == 0x08) {
        // Drop one whole character, including the trailing bytes of a multi-byte one.
        while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80) typed_.pop_back();
        // The loop removed the continuation bytes; this removes the lead byte. For a character
        // stored as C3 A9, A9 goes first and then C3.
        if (!typed_.empty()) typed_.pop_back();
        return;
    }
    if (c == kEsc) {
        typed_.clear();
        out.push_back({editingText ? Choice::Kind::EndEdit : Choice::Kind::Back, 0, 0, {}});
        return;
    }
    if (editingText) {
        // Control bytes are dropped. Without the unsigned cast, bytes of multi-byte characters
        // could be negative and be dropped too.
        if (static_cast<unsigned char>(c) >= 0x20) typed_ += c;
        return;
    }
    // These act without Enter and discard any digits gathered so far.
    if (c == 'b' || c == 'q') {
        typed_.clear();
        out.push_back({c == 'b' ? Choice::Kind::Back : Choice::Kind::Quit, 0, 0, {}});
    } else if (c >= '0' && c <= '9' && typed_.size() < 6) {
        // A seventh digit is ignored, which keeps to the limit in FromLine.
        typed_ += c;
    }
}

void ChoiceReader::EndLine(bool editingText, std::vector<Choice>& out) {
    std::string line = std::move(typed_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    typed_.clear();
    if (!keys_) {
        out.push_back({Choice::Kind::Line, 0, 0, line});
        return;
    }
    Choice c = FromLine(line, editingText);
    if (c.kind == Choice::Kind::Unknown && c.text.empty()) return;  // Enter on nothing
    out.push_back(c);
}

}  // namespace eng::frontend
