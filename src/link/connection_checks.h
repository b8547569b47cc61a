#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/platform/firewall.h"
#include "core/language/phrase.h"
#include "link/address_rank.h"

// What the checks of "Phone can't connect?" look at, gathered by the caller.
struct ConnectionFacts {
    enum class Port { serving, taken, refused };
    enum class System { linux_desktop, windows };

    System system = System::linux_desktop;
    std::vector<LocalAddress> addresses;  // the PC's addresses, ranked
    std::string chosen;                   // the address the phone is shown, dotted; "" when none
    unsigned short port = 0;
    Port listening = Port::serving;
    platform::FirewalldAnswer firewalld;
    bool ufw_enabled = false;
    std::optional<platform::WindowsFirewallAnswer> windows_firewall;
    std::optional<bool> answers_at_chosen;  // the program's own request to the chosen address; none when not made
    bool phone_seen = false;                // a device other than this PC reached the page
    bool phones_had_time = true;            // false just after start, when none could have come yet
};

// Each text is a phrase of the context "ConnectionChecks", which the window translates.
struct ConnectionCheck {
    enum class Outcome { passed, failed, skipped };
    Phrase name;    // what is checked, in a few words
    Outcome outcome = Outcome::skipped;
    Phrase found;   // what the check found, in plain words
    Phrase advice;  // what to do about it; empty when there is nothing to do
};

// The checks, in the order a user would go through them: the address, a VPN, the port, the
// firewall (firewalld, ufw or Windows'), whether the PC answers at its own address, and
// whether a phone has come at all. Checks that do not apply to this system are left out.
std::vector<ConnectionCheck> check_connection(const ConnectionFacts& facts);

// Whether every check that ran passed.
bool all_passed(const std::vector<ConnectionCheck>& checks);
