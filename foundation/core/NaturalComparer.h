#pragma once
#include <map>
#include <string>
#include <vector>

// Orders texts the way people read numbers in them: "item2" before "item10". Spaces are ignored;
// each text is split into runs of digits and runs of other characters, cached per text.
class NaturalComparer {
public:
    // 0 for equal texts; -1 when either is missing (nullptr); otherwise -1, 0 or 1 by the first
    // differing run, and when every common run is equal, the text with more runs sorts first.
    int Compare(const std::string* x, const std::string* y);
    int Compare(const std::string& x, const std::string& y) { return Compare(&x, &y); }
    // Two runs: as integers when both are, else as text.
    static int PartCompare(const std::string& left, const std::string& right);
    void Dispose() { table.clear(); }

    std::map<std::string, std::vector<std::string>> table;

private:
    const std::vector<std::string>& Parts(const std::string& text);
};
