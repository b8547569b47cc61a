#include <chrono>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include "server/connection_doctor.h"
#include "support/test_server.h"

namespace net = boost::asio;
using namespace std::chrono_literals;

using ConnectionDoctorTest = ServerTest;

// The program's own request reaches a server that answers, and tells apart a port nothing
// serves and one that takes the connection but never answers.
TEST_F(ConnectionDoctorTest, OnlyAServerThatAnswersCounts)
{
    EXPECT_TRUE(answers_at("127.0.0.1", port));

    net::io_context loop;
    net::ip::tcp::acceptor silent(loop, {net::ip::make_address("127.0.0.1"), 0});
    const unsigned short silent_port = silent.local_endpoint().port();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(answers_at("127.0.0.1", silent_port, 300ms)) << "connected, but no answer";
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    silent.close();
    EXPECT_FALSE(answers_at("127.0.0.1", silent_port, 1s)) << "nothing listens";
    EXPECT_FALSE(answers_at("not an address", port));
}

TEST(ConnectionDoctor, APhoneIsAnAddressThatIsNotThisPc)
{
    const std::vector<LocalAddress> own = {{0xC0A80114, "wlp2s0", "", platform::AdapterKind::wifi, true}};
    EXPECT_FALSE(a_phone_came({}, own));
    EXPECT_FALSE(a_phone_came({"127.0.0.1", "192.168.1.20"}, own)) << "this PC's browser and its own check";
    EXPECT_TRUE(a_phone_came({"127.0.0.1", "192.168.1.37"}, own));
}
