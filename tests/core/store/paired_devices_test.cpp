#include <string>

#include <gtest/gtest.h>

#include "core/store/paired_devices.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

using PairedDevicesTest = TempFoldersTest;

TEST_F(PairedDevicesTest, ACredentialLetsItsDeviceInAndNothingElseDoes)
{
    PairedDevices devices(folders.devices_file());
    const auto added = devices.add("Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 "
                                   "(KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1",
                                   "192.168.1.20", 1000);
    EXPECT_EQ(added.device.name, "iPhone · Safari");
    const std::string secret = added.credential.substr(added.credential.find('.') + 1);
    EXPECT_EQ(secret.size(), 26u) << "128 bits in base32";

    const auto seen = devices.admit(added.credential, "192.168.1.21", 1100);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->id, added.device.id);
    EXPECT_EQ(seen->last_address, "192.168.1.21");
    EXPECT_EQ(seen->last_seen, 1100);

    std::string wrong_secret = added.credential;
    wrong_secret.back() = wrong_secret.back() == 'A' ? 'B' : 'A';
    for (const std::string& credential :
         {std::string(), std::string("garbage"), added.device.id, added.device.id + ".", wrong_secret,
          "0000000000000000." + secret, "." + secret}) {
        EXPECT_FALSE(devices.admit(credential, "192.168.1.21", 1200)) << credential;
    }

    EXPECT_TRUE(devices.remove(added.device.id));
    EXPECT_FALSE(devices.admit(added.credential, "192.168.1.21", 1300)) << "removed";
    EXPECT_FALSE(devices.remove(added.device.id));
}

TEST_F(PairedDevicesTest, TheListSurvivesARestartWithoutItsSecrets)
{
    std::string credential;
    {
        PairedDevices devices(folders.devices_file());
        credential = devices.add("Mozilla/5.0 (Linux; Android 14) Chrome/124.0 Mobile Safari/537.36", "10.0.0.5", 50)
                         .credential;
        devices.add("", "10.0.0.6", 60);
    }
    const std::string file = read_file(folders.devices_file());
    EXPECT_EQ(file.find(credential.substr(credential.find('.') + 1)), std::string::npos) << "only a digest is kept";

    PairedDevices again(folders.devices_file());
    const auto listed = again.list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "Unknown browser") << "most recently seen first";
    EXPECT_EQ(listed[1].name, "Android · Chrome");
    EXPECT_EQ(listed[1].first_seen, 50);
    EXPECT_TRUE(again.admit(credential, "10.0.0.5", 70));

    again.remove_all();
    EXPECT_TRUE(PairedDevices(folders.devices_file()).list().empty());
}

TEST_F(PairedDevicesTest, ADamagedFileCountsAsNoDevicesAndIsSetAside)
{
    for (const std::string damaged : {"{\"devices\": [", "[]", "{\"devices\": [{\"id\": \"ab\"}]}"}) {
        write_file(folders.devices_file(), damaged);
        PairedDevices devices(folders.devices_file());
        EXPECT_TRUE(devices.list().empty()) << damaged;
        EXPECT_EQ(read_file(fs::path(folders.devices_file()) += ".broken"), damaged);
        EXPECT_FALSE(fs::exists(folders.devices_file()));
        devices.add("", "10.0.0.1", 1);
        EXPECT_EQ(PairedDevices(folders.devices_file()).list().size(), 1u);
        fs::remove(folders.devices_file());
    }
}

TEST(DeviceName, FromUserAgents)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Version/17.4 Mobile/15E148 Safari/604.1",
         "iPhone · Safari"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "CriOS/124.0.6367.88 Mobile/15E148 Safari/604.1",
         "iPhone · Chrome"},
        {"Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) FxiOS/125.0 "
         "Mobile/15E148 Safari/605.1.15",
         "iPad · Firefox"},
        {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Mobile "
         "Safari/537.36",
         "Android · Chrome"},
        {"Mozilla/5.0 (Linux; Android 13; SM-S911B) AppleWebKit/537.36 (KHTML, like Gecko) SamsungBrowser/24.0 "
         "Chrome/117.0.0.0 Mobile Safari/537.36",
         "Android · Samsung Internet"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:125.0) Gecko/20100101 Firefox/125.0", "Windows · Firefox"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 "
         "Safari/537.36 Edg/124.0.0.0",
         "Windows · Edge"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 "
         "Safari/605.1.15",
         "Mac · Safari"},
        {"curl/8.5.0", "Unknown browser"},
        {"", "Unknown browser"},
    };
    for (const auto& [agent, name] : cases)
        EXPECT_EQ(device_name_from_user_agent(agent), name) << agent;
}

TEST_F(PairedDevicesTest, ARemovalThatCannotBeSavedForgetsNothing)
{
    PairedDevices devices(folders.devices_file());
    const auto added = devices.add("", "10.0.0.1", 1);
    // A folder in the file's place: nothing can be written there.
    fs::remove(folders.devices_file());
    fs::create_directories(folders.devices_file() / "in the way");
    EXPECT_THROW(devices.remove(added.device.id), fs::filesystem_error);
    EXPECT_THROW(devices.remove_all(), fs::filesystem_error);
    EXPECT_EQ(devices.list().size(), 1u);
    EXPECT_TRUE(devices.admit(added.credential, "10.0.0.1", 2));
}
