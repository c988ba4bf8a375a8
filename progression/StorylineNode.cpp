/*
 * Searches a node's title and body lines for a text, each line by itself.
 */
#include "progression/StorylineNode.h"

#include <algorithm>
#include <cctype>

namespace {
// The unsigned char parameter matters, as std::tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// An empty filter matches any node.
bool StorylineNode::TitleOrBodyContains(const std::string& filter, bool ignoreCase) const {
    const std::string f = ignoreCase ? Lower(filter) : filter;
    auto has = [&](const std::string& s) { return (ignoreCase ? Lower(s) : s).find(f) != std::string::npos; };
    return has(titleText) || std::any_of(text.begin(), text.end(), has);
}
