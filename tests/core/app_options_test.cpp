#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_options.h"

namespace fs = std::filesystem;

TEST(AppOptions, WithoutOptionsTheProgramServesOnPort4862InTheUsersFolder)
{
    const AppOptions options = parse_app_options({});
    EXPECT_EQ(options.port, 4862);
    EXPECT_TRUE(options.data_root.empty());
    EXPECT_FALSE(options.help);
}

TEST(AppOptions, PortsDataFolderAndFlags)
{
    const AppOptions options =
        parse_app_options({"--port", "5000", "--data", "transfers", "--no-transfer-log"}, {"--no-transfer-log"});
    EXPECT_EQ(options.port, 5000);
    EXPECT_EQ(options.data_root, fs::absolute("transfers"));
    EXPECT_TRUE(options.flags.contains("--no-transfer-log"));
    EXPECT_EQ(parse_app_options({"--port", "1"}).port, 1);
    EXPECT_EQ(parse_app_options({"--port", "65535"}).port, 65535);
    EXPECT_TRUE(parse_app_options({"--help"}).help);
}

TEST(AppOptions, RefusedWithAMessageThatSaysWhy)
{
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--port", "12abc"}, "from 1 to 65535, not \"12abc\""},
        {{"--port", "0"}, "from 1 to 65535"},
        {{"--port", "65536"}, "from 1 to 65535"},
        {{"--port", "99999999999999999999"}, "from 1 to 65535"},
        {{"--port", "-1"}, "from 1 to 65535"},
        {{"--port", " 80"}, "from 1 to 65535"},
        {{"--port", ""}, "from 1 to 65535"},
        {{"--port"}, "--port needs"},
        {{"--data"}, "--data needs a folder"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--no-transfer-log"}, "unknown option \"--no-transfer-log\""},
        {{"extra"}, "unknown option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        try {
            parse_app_options(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
