/*
 * Compares two texts run by run, so that numbers inside them count by value. Compare fetches the
 * runs of both texts from Parts, which splits a text once and keeps the result in the table until
 * Dispose, and the first differing pair goes to PartCompare.
 */
#include "foundation/core/NaturalComparer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> AsInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Needs the whole run to be a number that fits an int; a longer one, such as "99999999999",
    // gives nullopt and is compared as text.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Letters first without regard to case ("apple" before "Banana"), then lower before upper case.
int TextCompare(const std::string& a, const std::string& b) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (int c = Sign(lower(a).compare(lower(b)))) return c;
    // In ASCII upper case has the smaller codes, so the sign is turned to put "a" before "A".
    return -Sign(a.compare(b));
}

}  // namespace

const std::vector<std::string>& NaturalComparer::Parts(const std::string& text) {
    auto found = table.find(text);
    if (found != table.end()) return found->second;
    std::string compact;
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != ' '; });
    std::vector<std::string> parts;
    for (char c : compact) {
        // A new run starts where digits and other characters meet: "item 10b" becomes "item",
        // "10", "b". Each run gets its first character at once, so back() never reads an empty
        // one.
        if (parts.empty() || IsDigit(parts.back().back()) != IsDigit(c)) parts.emplace_back();
        parts.back() += c;
    }
    return table.emplace(text, std::move(parts)).first->second;
}

int NaturalComparer::PartCompare(const std::string& left, const std::string& right) {
    auto l = AsInt(left), r = AsInt(right);
    if (l && r) return *l < *r ? -1 : *l > *r ? 1 : 0;
    return TextCompare(left, right);
}

int NaturalComparer::Compare(const std::string* x, const std::string* y) {
    if (x == y || (x && y && *x == *y)) return 0;
    if (!x || !y) return -1;
    // The first reference survives the second call, because a std::map doesn't move its elements
    // on insertion.
    const auto& a = Parts(*x);
    const auto& b = Parts(*y);
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return PartCompare(a[i], b[i]);
    if (b.size() > a.size()) return 1;
    if (a.size() > b.size()) return -1;
    return 0;
}
