#pragma once

// What the PC's firewall does to a phone that connects to the program, as far as a program
// without administrator rights can tell.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// firewalld's answer for one adapter (Linux).
struct FirewalldAnswer {
    enum class State {
        absent,    // not running, or no system bus
        answered,  // the fields below hold
        failed,    // running, but a question went unanswered
    };
    State state = State::absent;
    std::string zone;     // the adapter's zone, or the default zone when it is in none
    bool allows = false;  // the zone lets the port in, by itself or through a service
    std::string service;  // the service that lets it in, when it is one
};

// Asks firewalld over D-Bus whether the zone of `adapter` lets TCP `port` in. `bus_address`
// is the bus to ask on: the system bus when empty. Waits at most a few seconds. Never throws.
FirewalldAnswer ask_firewalld(const std::string& adapter, unsigned short port, const std::string& bus_address = {});

// Whether ufw's configuration says it is enabled ("ENABLED=yes"). Its rules need root to read.
// False when the file is missing or unreadable. Never throws.
bool ufw_enabled(const std::filesystem::path& config = "/etc/ufw/ufw.conf");

// Windows' firewall as it stands for this program (Windows only).
struct WindowsFirewallAnswer {
    bool public_network = false;  // a connected network has the Public profile
    // The firewall is on for the current profiles; unknown when the system does not say.
    std::optional<bool> firewall_on;
    // An enabled inbound rule allows this program or the port; unknown when the rules could
    // not be listed.
    std::optional<bool> program_allowed;
};

// Whether a connected network has Windows' Public profile, read through the network list
// manager: there Windows Firewall keeps phones out even with a rule for private networks.
// False on other systems, and when the system does not say. Never throws.
bool public_network_connected();

// Reads the network profiles through the network list manager and the firewall's rules
// through its policy object, for this program and TCP `port`. Nothing on other systems, or
// when the system does not answer. Never throws.
std::optional<WindowsFirewallAnswer> ask_windows_firewall(unsigned short port);

}  // namespace platform
