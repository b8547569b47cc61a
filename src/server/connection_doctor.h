#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "link/connection_checks.h"
#include "link/listen_state.h"

class PhoneLinkService;

// Where the firewall questions go; tests point them at a bus and a file of their own.
struct FirewallSources {
    std::string firewalld_bus;  // the system bus when empty
    std::filesystem::path ufw_config = "/etc/ufw/ufw.conf";
};

// Whether an HTTP server answers a request for "/" at `address` (dotted IPv4) and `port`
// within `wait`, as it would answer a phone.
bool answers_at(const std::string& address, unsigned short port,
                std::chrono::milliseconds wait = std::chrono::seconds(3));

// Whether one of `visitors` (the addresses that made requests) is not this PC itself.
bool a_phone_came(const std::vector<std::string>& visitors, const std::vector<LocalAddress>& own_addresses);

// What the checks look at for `chosen`, the address shown to phones ("" for the best there
// is): the PC's addresses, how the server listens, the firewall's answers, the program's own
// request to that address, and whether a phone came. Takes a few seconds at most; not for the
// window's thread.
ConnectionFacts gather_connection_facts(PhoneLinkService& service, ListenState listening, std::string chosen,
                                        bool phones_had_time, const FirewallSources& sources = {});
