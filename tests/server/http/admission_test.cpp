#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/connection_registry.h"

using namespace std::chrono_literals;
using Clock = ConnectionActivity::Clock;
using enum ConnectionPhase;

namespace {

const Clock::time_point T0{};

struct EvictionCase {
    const char* what;
    std::vector<ConnectionView> open;
    std::optional<std::size_t> evicted;
};

TEST(Admission, TheConnectionThatShowsTheLeastProgressGivesWay)
{
    const std::vector<EvictionCase> cases = {
        {"nothing open", {}, std::nullopt},
        {"one already closing goes first",
         {{header, T0, false}, {closing, T0 + 5s, false}, {idle, T0, false}}, 1},
        {"the oldest header, body or idle connection",
         {{header, T0 + 3s, false}, {small_body, T0 + 1s, false}, {idle, T0 + 2s, false}}, 1},
        {"an idle keep-alive older than a header",
         {{header, T0 + 3s, false}, {idle, T0 + 2s, false}}, 1},
        {"a transfer that keeps up is never chosen, however old",
         {{transfer, T0, true}, {transfer, T0 + 1s, true}}, std::nullopt},
        {"a header before a transfer that falls behind",
         {{transfer, T0, false}, {header, T0 + 9s, false}}, 1},
        {"the oldest of the transfers that fall behind",
         {{transfer, T0 + 2s, false}, {transfer, T0, true}, {transfer, T0 + 1s, false}}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connection_to_evict(c.open), c.evicted) << c.what;
}

TEST(Admission, DeadlinesAtTheirBoundaries)
{
    ServerLimits limits;  // 20 s + 1 s a 500 bytes up to 30 s; idle 15 s; 60 KiB a 60 s
    struct Case {
        const char* what;
        ConnectionPhase phase;
        std::uint64_t bytes;
        Clock::duration after;  // from the start of the phase
    };
    const std::vector<Case> cases = {
        {"a header with nothing yet", header, 0, 20s},
        {"499 header bytes earn nothing", header, 499, 20s},
        {"500 header bytes earn a second", header, 500, 21s},
        {"4999 header bytes earn nine", header, 4999, 29s},
        {"a long header stops at the cap", header, 16000, 30s},
        {"a small body earns as a header does", small_body, 1000, 22s},
        {"an idle keep-alive", idle, 0, 15s},
        {"a transfer short of its quota keeps its window", transfer, 60 * 1024 - 1, 60s},
        {"a closing connection lingers", closing, 0, 2s},
    };
    for (const auto& c : cases) {
        ConnectionActivity activity(limits, T0);
        activity.enter(c.phase, T0);
        activity.moved(c.bytes, T0 + 1s);
        EXPECT_EQ(activity.deadline(), T0 + c.after) << c.what;
    }

    // A transfer that makes its quota starts a new window then.
    ConnectionActivity transfer_activity(limits, T0);
    transfer_activity.enter(transfer, T0);
    transfer_activity.moved(40 * 1024, T0 + 10s);
    transfer_activity.moved(20 * 1024, T0 + 50s);
    EXPECT_EQ(transfer_activity.deadline(), T0 + 110s);
}

TEST(Admission, ATransferMovesWhileItKeepsPaceWithItsWindow)
{
    ServerLimits limits;
    ConnectionActivity activity(limits, T0);
    activity.enter(transfer, T0);
    EXPECT_TRUE(activity.moving(T0));
    EXPECT_TRUE(activity.moving(T0 + 6s)) << "a tenth of the window before its first bytes";
    EXPECT_FALSE(activity.moving(T0 + 7s));
    activity.moved(24 * 1024, T0 + 7s);
    EXPECT_TRUE(activity.moving(T0 + 30s)) << "half the quota in half the window, a tenth allowed";
    EXPECT_FALSE(activity.moving(T0 + 31s));
    activity.moved(36 * 1024, T0 + 32s);
    EXPECT_TRUE(activity.moving(T0 + 91s)) << "made its quota within the last window";
    EXPECT_FALSE(activity.moving(T0 + 92s));
    activity.enter(header, T0 + 100s);
    EXPECT_FALSE(activity.moving(T0 + 100s)) << "only transfers move";
}

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest()
    {
        limits.max_connections = 4;
        limits.max_connections_per_address = 3;
    }

    // A connection of `phase` that began at `since`, a transfer with half its quota moved at
    // once; its eviction is recorded under `name`.
    std::optional<ConnectionRegistry::Slot> open(const std::string& address, ConnectionPhase phase,
                                                 Clock::time_point since, const std::string& name)
    {
        auto activity = std::make_shared<ConnectionActivity>(limits, since);
        activity->enter(phase, since);
        if (phase == transfer)
            activity->moved(limits.min_transfer_bytes / 2, since);
        return registry.admit(address, activity, [this, name] { evicted.push_back(name); }, since + 1s);
    }

    ServerLimits limits;
    ConnectionRegistry registry{limits};
    std::vector<std::string> evicted;
};

TEST_F(RegistryTest, EachAddressHasItsOwnLimit)
{
    std::vector<ConnectionRegistry::Slot> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(*open("192.168.1.50", transfer, T0, "phone"));
    EXPECT_FALSE(open("192.168.1.50", header, T0, "fourth"));
    EXPECT_TRUE(open("192.168.1.51", header, T0, "other phone")) << "another address is still served";
    slots.pop_back();
    EXPECT_TRUE(open("192.168.1.50", header, T0, "after one closed"));
    EXPECT_TRUE(evicted.empty());
}

TEST_F(RegistryTest, AFullServerEvictsTheLeastProgressAndNeverAMovingTransfer)
{
    std::vector<ConnectionRegistry::Slot> slots;
    slots.push_back(*open("10.0.0.1", transfer, T0, "download"));
    slots.push_back(*open("10.0.0.2", header, T0 + 2s, "newer header"));
    slots.push_back(*open("10.0.0.3", header, T0 + 1s, "older header"));
    slots.push_back(*open("10.0.0.4", idle, T0 + 3s, "idle"));
    EXPECT_EQ(registry.open(), 4);

    auto admitted = open("10.0.0.5", header, T0 + 4s, "new");
    ASSERT_TRUE(admitted);
    EXPECT_EQ(evicted, std::vector<std::string>{"older header"});
    EXPECT_EQ(registry.open(), 4);

    // The evicted connection's own slot goes later without counting twice.
    slots.erase(slots.begin() + 2);
    EXPECT_EQ(registry.open(), 4);
    slots.erase(slots.begin() + 1, slots.end());
    admitted.reset();
    EXPECT_EQ(registry.open(), 1);

    // Only moving transfers: the newcomer is turned away.
    for (int i = 0; i < 3; ++i)
        slots.push_back(*open("10.0.1." + std::to_string(i), transfer, T0 + 5s, "upload"));
    EXPECT_FALSE(open("10.0.2.1", header, T0 + 6s, "turned away"));
    EXPECT_EQ(evicted, std::vector<std::string>{"older header"});
}

}  // namespace
