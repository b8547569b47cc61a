#include "core/platform/firewall.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr const char* FIREWALLD = "org.fedoraproject.FirewallD1";
constexpr const char* FIREWALLD_PATH = "/org/fedoraproject/FirewallD1";
constexpr const char* ZONE_INTERFACE = "org.fedoraproject.FirewallD1.zone";
constexpr int ANSWER_WAIT_MS = 3000;

struct CloseConnection {
    void operator()(DBusConnection* connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

class Error {
public:
    Error() { dbus_error_init(&error_); }
    ~Error() { dbus_error_free(&error_); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    DBusError* get() { return &error_; }

private:
    DBusError error_;
};

// A private connection of its own, so that nothing else in the process shares or closes it.
Connection connect(const std::string& bus_address)
{
    Error error;
    DBusConnection* connection = bus_address.empty()
                                     ? dbus_bus_get_private(DBUS_BUS_SYSTEM, error.get())
                                     : dbus_connection_open_private(bus_address.c_str(), error.get());
    if (!connection)
        return nullptr;
    Connection owned(connection);
    dbus_connection_set_exit_on_disconnect(connection, false);
    if (!bus_address.empty() && !dbus_bus_register(connection, error.get()))
        return nullptr;
    return owned;
}

// Calls `method` of firewalld with string arguments; the reply, or null when there is none.
Message call(DBusConnection* connection, const char* interface, const char* method,
             std::initializer_list<std::string> arguments)
{
    Message message(dbus_message_new_method_call(FIREWALLD, FIREWALLD_PATH, interface, method));
    if (!message)
        return nullptr;
    DBusMessageIter appended;
    dbus_message_iter_init_append(message.get(), &appended);
    for (const std::string& argument : arguments) {
        const char* text = argument.c_str();
        if (!dbus_message_iter_append_basic(&appended, DBUS_TYPE_STRING, &text))
            return nullptr;
    }
    Error error;
    return Message(dbus_connection_send_with_reply_and_block(connection, message.get(), ANSWER_WAIT_MS, error.get()));
}

std::optional<std::string> string_of(const Message& reply)
{
    DBusMessageIter answer;
    if (!reply || !dbus_message_iter_init(reply.get(), &answer) ||
        dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_STRING)
        return std::nullopt;
    const char* text = nullptr;
    dbus_message_iter_get_basic(&answer, &text);
    return std::string(text);
}

std::optional<bool> boolean_of(const Message& reply)
{
    DBusMessageIter answer;
    if (!reply || !dbus_message_iter_init(reply.get(), &answer) ||
        dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_BOOLEAN)
        return std::nullopt;
    dbus_bool_t value = false;
    dbus_message_iter_get_basic(&answer, &value);
    return value != 0;
}

std::optional<std::vector<std::string>> strings_of(const Message& reply)
{
    DBusMessageIter answer;
    if (!reply || !dbus_message_iter_init(reply.get(), &answer) ||
        dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_ARRAY ||
        dbus_message_iter_get_element_type(&answer) != DBUS_TYPE_STRING)
        return std::nullopt;
    std::vector<std::string> strings;
    DBusMessageIter element;
    dbus_message_iter_recurse(&answer, &element);
    while (dbus_message_iter_get_arg_type(&element) == DBUS_TYPE_STRING) {
        const char* text = nullptr;
        dbus_message_iter_get_basic(&element, &text);
        strings.emplace_back(text);
        dbus_message_iter_next(&element);
    }
    return strings;
}

// Whether "4862", or a range "4000-5000", takes in `port`.
bool port_entry_covers(const std::string& entry, unsigned short port)
{
    const auto number = [](const std::string& text) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(text.c_str(), &end, 10);
        return (text.empty() || *end != '\0' || value > 65535) ? -1L : static_cast<long>(value);
    };
    const auto dash = entry.find('-');
    const long first = number(entry.substr(0, dash));
    const long last = dash == std::string::npos ? first : number(entry.substr(dash + 1));
    return first >= 0 && last >= first && port >= first && port <= last;
}

// The TCP ports a service's settings ("ports": a(ss)) let in, checked for `port`.
std::optional<bool> service_covers(const Message& reply, unsigned short port)
{
    DBusMessageIter answer;
    if (!reply || !dbus_message_iter_init(reply.get(), &answer) ||
        dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_ARRAY)
        return std::nullopt;
    DBusMessageIter entry;
    dbus_message_iter_recurse(&answer, &entry);
    for (; dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entry)) {
        DBusMessageIter key_and_value;
        dbus_message_iter_recurse(&entry, &key_and_value);
        if (dbus_message_iter_get_arg_type(&key_and_value) != DBUS_TYPE_STRING)
            continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&key_and_value, &key);
        if (std::string(key) != "ports" || !dbus_message_iter_next(&key_and_value) ||
            dbus_message_iter_get_arg_type(&key_and_value) != DBUS_TYPE_VARIANT)
            continue;
        DBusMessageIter ports;
        dbus_message_iter_recurse(&key_and_value, &ports);
        if (dbus_message_iter_get_arg_type(&ports) != DBUS_TYPE_ARRAY)
            return std::nullopt;
        DBusMessageIter pair;
        dbus_message_iter_recurse(&ports, &pair);
        for (; dbus_message_iter_get_arg_type(&pair) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&pair)) {
            DBusMessageIter field;
            dbus_message_iter_recurse(&pair, &field);
            const char* number = nullptr;
            const char* protocol = nullptr;
            if (dbus_message_iter_get_arg_type(&field) != DBUS_TYPE_STRING)
                continue;
            dbus_message_iter_get_basic(&field, &number);
            if (!dbus_message_iter_next(&field) || dbus_message_iter_get_arg_type(&field) != DBUS_TYPE_STRING)
                continue;
            dbus_message_iter_get_basic(&field, &protocol);
            if (std::string(protocol) == "tcp" && port_entry_covers(number, port))
                return true;
        }
    }
    return false;
}

}  // namespace

FirewalldAnswer ask_firewalld(const std::string& adapter, unsigned short port, const std::string& bus_address)
{
    FirewalldAnswer answer;
    const Connection connection = connect(bus_address);
    if (!connection)
        return answer;
    Error error;
    if (!dbus_bus_name_has_owner(connection.get(), FIREWALLD, error.get()))
        return answer;
    answer.state = FirewalldAnswer::State::failed;

    auto zone = string_of(call(connection.get(), ZONE_INTERFACE, "getZoneOfInterface", {adapter}));
    if (zone && zone->empty())
        zone = string_of(call(connection.get(), FIREWALLD, "getDefaultZone", {}));
    if (!zone || zone->empty())
        return answer;
    answer.zone = *zone;

    const auto port_open =
        boolean_of(call(connection.get(), ZONE_INTERFACE, "queryPort", {*zone, std::to_string(port), "tcp"}));
    if (!port_open)
        return answer;
    if (!*port_open) {
        const auto services = strings_of(call(connection.get(), ZONE_INTERFACE, "getServices", {*zone}));
        if (!services)
            return answer;
        for (const std::string& service : *services) {
            // A service whose settings cannot be read lets nothing in that this could tell.
            const auto covers =
                service_covers(call(connection.get(), FIREWALLD, "getServiceSettings2", {service}), port);
            if (covers && *covers) {
                answer.service = service;
                break;
            }
        }
    }
    answer.allows = *port_open || !answer.service.empty();
    answer.state = FirewalldAnswer::State::answered;
    return answer;
}

bool ufw_enabled(const std::filesystem::path& config)
{
    std::ifstream file(config);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "ENABLED=yes" || line == "ENABLED=\"yes\"" || line == "ENABLED='yes'")
            return true;
    }
    return false;
}

bool public_network_connected() { return false; }

std::optional<WindowsFirewallAnswer> ask_windows_firewall(unsigned short)
{
    return std::nullopt;
}

}  // namespace platform
