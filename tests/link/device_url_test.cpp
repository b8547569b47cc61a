#include <regex>

#include <gtest/gtest.h>

#include "link/device_url.h"
#include "link/local_address.h"

TEST(DeviceUrl, NamesAnIpv4AddressAndThePort)
{
    EXPECT_TRUE(std::regex_match(device_url(), std::regex(R"(http://(\d{1,3}\.){3}\d{1,3}:4862/phone)"))) << device_url();
    EXPECT_EQ(device_url(), "http://" + get_local_ip() + ":4862/phone");
}
