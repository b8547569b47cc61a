#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "update/version.h"

TEST(ParseVersion, WorkedTable)
{
    const std::vector<std::pair<std::string, VersionTriple>> cases = {
        {"1.0.0", {1, 0, 0}},
        {"v1.0.1", {1, 0, 1}},
        {" V2.10 ", {2, 10, 0}},
        {"\t1.2\n", {1, 2, 0}},
        {"1.2.3.4", {1, 2, 3}},
        {"2.0-beta", {2, 0, 0}},
        {"1.2rc3", {1, 2, 0}},
        {"1..5", {1, 0, 5}},
        {"vv3", {3, 0, 0}},
        {"vV3", {3, 0, 0}},
        {"007.1", {7, 1, 0}},
        {"1. 2", {1, 0, 0}},
        {"beta", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"v", {0, 0, 0}},
        {"x1.2", {0, 2, 0}},
        {"99999999999999999999999.1", {UINT64_MAX, 1, 0}},
    };
    for (const auto& [text, triple] : cases)
        EXPECT_EQ(parse_version(text), triple) << '"' << text << '"';
}

TEST(IsNewerVersion, ComparesNumbersNotTexts)
{
    struct Case {
        std::string latest, current;
        bool newer;
    };
    const std::vector<Case> cases = {
        {"1.0.1", "1.0.0", true},   {"1.10.0", "1.9.9", true},  {"2", "1.9.9", true},
        {"1.10.0", "1.9.0", true},  {"1.0", "1.0.0", false},    {"v1.0.0", "1.0.0", false},
        {"1.0.0.5", "1.0.0", false}, {"0.9.9", "1.0.0", false}, {"", "1.0.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_newer_version(c.latest, c.current), c.newer) << c.latest << " vs " << c.current;
}
