#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/platform/firewall.h"
#include "support/temp_folders.h"

#ifndef _WIN32
#include <dbus/dbus.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

// The real calls, on the system the test runs on: they answer, as far as the system can say.
TEST(WindowsFirewall, TheSystemAnswers)
{
    EXPECT_TRUE(platform::ask_windows_firewall(4862).has_value());
}

#else

using FirewallTest = TempFoldersTest;

TEST_F(FirewallTest, UfwCountsAsEnabledOnlyWhenItsFileSaysSo)
{
    const std::pair<const char*, bool> cases[] = {
        {"# /etc/ufw/ufw.conf\nENABLED=yes\nLOGLEVEL=low\n", true},
        {"ENABLED=no\nLOGLEVEL=low\n", false},
        {"ENABLED=\"yes\"\r\n", true},
        {"#ENABLED=yes\n", false},
        {"", false},
    };
    for (const auto& [text, enabled] : cases) {
        SCOPED_TRACE(text);
        std::ofstream(temp / "ufw.conf", std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(platform::ufw_enabled(temp / "ufw.conf"), enabled);
    }
    EXPECT_FALSE(platform::ufw_enabled(temp / "missing.conf"));
}

namespace {

// A bus of the test's own, from a dbus-daemon that ends with it.
class PrivateBus {
public:
    PrivateBus()
    {
        std::unique_ptr<FILE, int (*)(FILE*)> daemon(
            popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r"), pclose);
        char line[512];
        if (!daemon || !std::fgets(line, sizeof line, daemon.get()))
            return;
        address_ = line;
        address_.erase(address_.find_last_not_of("\r\n") + 1);
        if (std::fgets(line, sizeof line, daemon.get()))
            pid_ = std::atoi(line);
    }
    ~PrivateBus()
    {
        if (pid_ > 0)
            kill(pid_, SIGTERM);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    const std::string& address() const { return address_; }

private:
    std::string address_;
    int pid_ = 0;
};

struct FakeZone {
    std::set<std::string> interfaces;
    std::set<std::string> ports;  // "4862/tcp"
    std::vector<std::string> services;
};

// firewalld as its D-Bus interface shows it, with the zones and services it is given.
class FakeFirewalld {
public:
    FakeFirewalld(const std::string& bus, std::string default_zone, std::map<std::string, FakeZone> zones,
                  std::map<std::string, std::vector<std::pair<std::string, std::string>>> service_ports)
        : default_zone_(std::move(default_zone)), zones_(std::move(zones)), service_ports_(std::move(service_ports))
    {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(bus.c_str(), &error);
        if (connection_ && dbus_bus_register(connection_, &error) &&
            dbus_bus_request_name(connection_, "org.fedoraproject.FirewallD1", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            serving_ = true;
        dbus_error_free(&error);
        if (serving_)
            thread_ = std::thread([this] { serve(); });
    }
    ~FakeFirewalld()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }
    bool serving() const { return serving_; }

private:
    void serve()
    {
        while (!stop_ && dbus_connection_read_write(connection_, 20)) {
            while (DBusMessage* call = dbus_connection_pop_message(connection_)) {
                if (dbus_message_get_type(call) == DBUS_MESSAGE_TYPE_METHOD_CALL)
                    answer(call);
                dbus_message_unref(call);
            }
        }
    }

    static std::vector<std::string> strings_in(DBusMessage* call)
    {
        std::vector<std::string> arguments;
        DBusMessageIter argument;
        if (dbus_message_iter_init(call, &argument)) {
            do {
                if (dbus_message_iter_get_arg_type(&argument) == DBUS_TYPE_STRING) {
                    const char* text = nullptr;
                    dbus_message_iter_get_basic(&argument, &text);
                    arguments.emplace_back(text);
                }
            } while (dbus_message_iter_next(&argument));
        }
        return arguments;
    }

    static void append_string(DBusMessageIter* into, const std::string& text)
    {
        const char* data = text.c_str();
        dbus_message_iter_append_basic(into, DBUS_TYPE_STRING, &data);
    }

    void answer(DBusMessage* call)
    {
        const std::string method = dbus_message_get_member(call);
        const auto arguments = strings_in(call);
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter out;
        dbus_message_iter_init_append(reply, &out);
        if (method == "getZoneOfInterface" && arguments.size() == 1) {
            std::string zone;
            for (const auto& [name, settings] : zones_) {
                if (settings.interfaces.contains(arguments[0]))
                    zone = name;
            }
            append_string(&out, zone);
        } else if (method == "getDefaultZone") {
            append_string(&out, default_zone_);
        } else if (method == "queryPort" && arguments.size() == 3) {
            const dbus_bool_t open = zones_[arguments[0]].ports.contains(arguments[1] + "/" + arguments[2]);
            dbus_message_iter_append_basic(&out, DBUS_TYPE_BOOLEAN, &open);
        } else if (method == "getServices" && arguments.size() == 1) {
            DBusMessageIter list;
            dbus_message_iter_open_container(&out, DBUS_TYPE_ARRAY, "s", &list);
            for (const auto& service : zones_[arguments[0]].services)
                append_string(&list, service);
            dbus_message_iter_close_container(&out, &list);
        } else if (method == "getServiceSettings2" && arguments.size() == 1) {
            // Another member first, as firewalld sends several.
            DBusMessageIter settings, entry, value, ports, port;
            dbus_message_iter_open_container(&out, DBUS_TYPE_ARRAY, "{sv}", &settings);
            dbus_message_iter_open_container(&settings, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            append_string(&entry, "short");
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &value);
            append_string(&value, arguments[0]);
            dbus_message_iter_close_container(&entry, &value);
            dbus_message_iter_close_container(&settings, &entry);
            dbus_message_iter_open_container(&settings, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            append_string(&entry, "ports");
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(ss)", &value);
            dbus_message_iter_open_container(&value, DBUS_TYPE_ARRAY, "(ss)", &ports);
            for (const auto& [number, protocol] : service_ports_[arguments[0]]) {
                dbus_message_iter_open_container(&ports, DBUS_TYPE_STRUCT, nullptr, &port);
                append_string(&port, number);
                append_string(&port, protocol);
                dbus_message_iter_close_container(&ports, &port);
            }
            dbus_message_iter_close_container(&value, &ports);
            dbus_message_iter_close_container(&entry, &value);
            dbus_message_iter_close_container(&settings, &entry);
            dbus_message_iter_close_container(&out, &settings);
        } else {
            dbus_message_unref(reply);
            reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, method.c_str());
        }
        dbus_connection_send(connection_, reply, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    std::string default_zone_;
    std::map<std::string, FakeZone> zones_;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> service_ports_;
    DBusConnection* connection_ = nullptr;
    bool serving_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace

// What firewalld says of the Wi-Fi adapter's zone, asked over a bus of the test's own.
TEST(Firewalld, TheZoneOfTheAdapterLetsThePortInByItselfOrThroughAServiceOrBlocksIt)
{
    const PrivateBus bus;
    if (bus.address().empty())
        GTEST_SKIP() << "dbus-daemon cannot be started here";
    using State = platform::FirewalldAnswer::State;

    EXPECT_EQ(platform::ask_firewalld("wlp2s0", 4862, bus.address()).state, State::absent) << "nobody on the bus";
    EXPECT_EQ(platform::ask_firewalld("wlp2s0", 4862, "unix:path=/nonexistent/bus").state, State::absent);

    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> services = {
        {"ssh", {{"22", "tcp"}}},
        {"tandrel", {{"4862", "udp"}, {"4862", "tcp"}}},
        {"media", {{"4800-4900", "tcp"}}},
    };
    struct Case {
        const char* setting;
        std::map<std::string, FakeZone> zones;
        State state;
        const char* zone;
        bool allows;
        const char* service;
    };
    const Case cases[] = {
        {"the adapter's zone opens the port", {{"home", {{"wlp2s0"}, {"4862/tcp"}, {"ssh"}}}, {"public", {}}},
         State::answered, "home", true, ""},
        {"in no zone, the default zone has a service with the port",
         {{"public", {{}, {}, {"ssh", "tandrel"}}}}, State::answered, "public", true, "tandrel"},
        {"a service with a range that takes the port in", {{"public", {{"wlp2s0"}, {}, {"media"}}}},
         State::answered, "public", true, "media"},
        {"the zone allows only other things", {{"public", {{"wlp2s0"}, {"4862/udp"}, {"ssh", "unknown"}}}},
         State::answered, "public", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const FakeFirewalld firewalld(bus.address(), "public", c.zones, services);
        ASSERT_TRUE(firewalld.serving());
        const auto answer = platform::ask_firewalld("wlp2s0", 4862, bus.address());
        EXPECT_EQ(answer.state, c.state);
        EXPECT_EQ(answer.zone, c.zone);
        EXPECT_EQ(answer.allows, c.allows);
        EXPECT_EQ(answer.service, c.service);
    }
}

#endif
