#include <gtest/gtest.h>

#include "core/language/phrase.h"

TEST(Phrase, PlaceholdersAreFilledInOnePass)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"The program listens on port %1.", {"4862"}, "The program listens on port 4862."},
        {"firewalld lets port %1 in, in the zone %2.", {"4862", "home"}, "firewalld lets port 4862 in, in the zone home."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value that looks like a placeholder stays as it is.
        {"%1 and %2", {"50%2 off", "x"}, "50%2 off and x"},
        // A placeholder without its value, a lone % and %0 stay.
        {"%1 of %2", {"a"}, "a of %2"},
        {"100% done%", {}, "100% done%"},
        {"%0 %1", {"a"}, "%0 a"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(fill_placeholders(c.pattern, c.args), c.filled);
        EXPECT_EQ((Phrase{c.pattern, c.args}.english()), c.filled);
    }
}
