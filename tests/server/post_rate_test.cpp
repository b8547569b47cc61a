#include <chrono>

#include <gtest/gtest.h>

#include "server/post_rate.h"

using namespace std::chrono_literals;

TEST(PostRate, ABurstThenASteadyRateForEachAddressOnItsOwn)
{
    PostRate rate(10, 20);
    const auto start = PostRate::Clock::time_point{} + 1h;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(rate.allow("192.168.1.23", start)) << i;
    EXPECT_FALSE(rate.allow("192.168.1.23", start)) << "the 21st at once";
    EXPECT_TRUE(rate.allow("192.168.1.24", start)) << "another phone has a bucket of its own";
    EXPECT_FALSE(rate.allow("192.168.1.23", start + 50ms));
    EXPECT_TRUE(rate.allow("192.168.1.23", start + 100ms)) << "one more each tenth of a second";
    EXPECT_FALSE(rate.allow("192.168.1.23", start + 100ms));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(rate.allow("192.168.1.23", start + 1h)) << "a pause fills it again, to the burst: " << i;
    EXPECT_FALSE(rate.allow("192.168.1.23", start + 1h));
}
