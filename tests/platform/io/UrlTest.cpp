/*
 * Checks that EscapeURL keeps the unreserved characters, writes a space as a plus, and turns other
 * bytes into a percent sign with two uppercase hex digits.
 */
#include "platform/io/Url.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlTest, EscapesEveryByteButTheUnreservedOnes) {
    struct Case {
        std::string text, escaped;
    };
    // The zero-byte case passes its length, since a plain literal would stop after "a".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a+b"},
        {"a+b", "a%2Bb"},
        {"x&y=z#w?", "x%26y%3Dz%23w%3F"},
        {"line\nbreak\r", "line%0Abreak%0D"},
        {"/:%", "%2F%3A%25"},
        {"\xC3\xA9", "%C3%A9"},  // é as its two UTF-8 bytes
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::EscapeURL(c.text), c.escaped) << c.text;
}

}  // namespace
