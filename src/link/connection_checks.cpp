#include "link/connection_checks.h"

#include <algorithm>

namespace {

using Outcome = ConnectionCheck::Outcome;

ConnectionCheck address_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{"The address shown", Outcome::passed, "", ""};
    const LocalAddress* chosen = address_at(facts.addresses, facts.chosen);
    if (!chosen) {
        check.outcome = Outcome::failed;
        check.found = "The PC has no network address a phone could use.";
        check.advice = "Connect the PC to the Wi-Fi that the phone uses.";
    } else if (is_virtual_adapter(*chosen)) {
        check.outcome = Outcome::failed;
        check.found = address_label(*chosen) + " is on a virtual or VPN adapter, which phones cannot reach.";
        check.advice = "Pick the Wi-Fi address in the list";
    } else {
        check.found = address_label(*chosen) + " is on a network adapter that phones can reach.";
    }
    return check;
}

ConnectionCheck vpn_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{"A VPN", Outcome::passed, "No VPN holds the route to the internet.", ""};
    const auto outward = std::find_if(facts.addresses.begin(), facts.addresses.end(),
                                      [](const LocalAddress& address) { return address.default_route; });
    if (outward != facts.addresses.end() && is_virtual_adapter(*outward)) {
        check.outcome = Outcome::failed;
        check.found = "A VPN holds the route to the internet (" + outward->adapter + ").";
        check.advice = "Some VPNs block the local network: pause it, or allow local network access in its settings";
    }
    return check;
}

ConnectionCheck port_check(const ConnectionFacts& facts)
{
    const std::string port = std::to_string(facts.port);
    switch (facts.listening) {
    case ConnectionFacts::Port::serving:
        return {"The port", Outcome::passed, "The program listens on port " + port + ".", ""};
    case ConnectionFacts::Port::taken:
        return {"The port", Outcome::failed, "Another program uses port " + port + ".",
                "Close the other program, or start this one with another port (--port)."};
    case ConnectionFacts::Port::refused:
        break;
    }
    return {"The port", Outcome::failed, "The system did not let the program listen on port " + port + ".",
            "Start the program with another port (--port)."};
}

ConnectionCheck firewalld_check(const ConnectionFacts& facts)
{
    const std::string port = std::to_string(facts.port);
    const platform::FirewalldAnswer& answer = facts.firewalld;
    ConnectionCheck check{"firewalld", Outcome::passed, "", ""};
    switch (answer.state) {
    case platform::FirewalldAnswer::State::absent:
        check.outcome = Outcome::skipped;
        check.found = "firewalld is not running.";
        return check;
    case platform::FirewalldAnswer::State::failed:
        check.outcome = Outcome::failed;
        check.found = "firewalld is running but did not say what it lets in.";
        check.advice = "sudo firewall-cmd --add-port=" + port + "/tcp --permanent && sudo firewall-cmd --reload";
        return check;
    case platform::FirewalldAnswer::State::answered:
        break;
    }
    if (answer.allows) {
        check.found = "firewalld lets port " + port + " in, in the zone " + answer.zone +
                      (answer.service.empty() ? "." : " (service " + answer.service + ").");
        return check;
    }
    check.outcome = Outcome::failed;
    check.found = "firewalld blocks port " + port + ": the zone " + answer.zone +
                  " allows neither it nor a service that covers it.";
    check.advice = "sudo firewall-cmd --zone=" + answer.zone + " --add-port=" + port +
                   "/tcp --permanent && sudo firewall-cmd --reload";
    return check;
}

ConnectionCheck ufw_check(const ConnectionFacts& facts)
{
    if (!facts.ufw_enabled)
        return {"ufw", Outcome::skipped, "ufw is not enabled.", ""};
    const std::string port = std::to_string(facts.port);
    return {"ufw", Outcome::failed,
            "ufw is enabled. Its rules need root to read, so whether it lets port " + port + " in is unknown.",
            "sudo ufw allow " + port + "/tcp"};
}

ConnectionCheck windows_firewall_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{"Windows Firewall", Outcome::passed, "", ""};
    if (!facts.windows_firewall) {
        check.outcome = Outcome::skipped;
        check.found = "Windows did not say how its firewall stands.";
        return check;
    }
    const platform::WindowsFirewallAnswer& answer = *facts.windows_firewall;
    if (answer.firewall_on == false) {
        check.found = "The firewall is off.";
        return check;
    }
    if (answer.program_allowed.value_or(false)) {
        check.found = "A firewall rule lets phones reach the program.";
        return check;
    }
    if (!answer.program_allowed && !answer.public_network) {
        check.outcome = Outcome::skipped;
        check.found = "Windows did not list its firewall rules.";
        return check;
    }
    check.outcome = Outcome::failed;
    if (!answer.program_allowed)
        check.found = "The network is set to Public, where Windows lets in only the programs it was told to.";
    else if (answer.public_network)
        check.found = "The network is set to Public, and no firewall rule lets phones reach the program.";
    else
        check.found = "No firewall rule lets phones reach the program.";
    check.advice = "In Windows Security, open Firewall & network protection, then Allow an app through firewall, and "
                   "tick Tandrel Free for Private networks.";
    if (answer.public_network)
        check.advice = "If this is your home or office Wi-Fi, set it to Private in Settings, Network & internet, "
                       "Wi-Fi, the network's properties. " + check.advice;
    return check;
}

ConnectionCheck answer_check(const ConnectionFacts& facts)
{
    const std::string address = "http://" + facts.chosen + ":" + std::to_string(facts.port) + "/";
    if (!facts.answers_at_chosen)
        return {"The PC's own answer", Outcome::skipped, "Not tried: there is no address to try.", ""};
    if (*facts.answers_at_chosen)
        return {"The PC's own answer", Outcome::passed, "The program answers at " + address + ".", ""};
    return {"The PC's own answer", Outcome::failed, "The program does not answer at " + address + ".",
            "A firewall or security program on this PC blocks the port: allow the program in it."};
}

ConnectionCheck phone_check(const ConnectionFacts& facts)
{
    if (!facts.phones_had_time)
        return {"A phone", Outcome::skipped, "The program has only just started.", ""};
    if (facts.phone_seen)
        return {"A phone", Outcome::passed, "A phone has reached the page.", ""};
    return {"A phone", Outcome::failed, "No phone has reached the page since the program started.",
            "If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the "
            "PC to the phone's hotspot instead"};
}

}  // namespace

std::vector<ConnectionCheck> check_connection(const ConnectionFacts& facts)
{
    std::vector<ConnectionCheck> checks{address_check(facts), vpn_check(facts), port_check(facts)};
    if (facts.system == ConnectionFacts::System::windows) {
        checks.push_back(windows_firewall_check(facts));
    } else {
        checks.push_back(firewalld_check(facts));
        checks.push_back(ufw_check(facts));
    }
    checks.push_back(answer_check(facts));
    checks.push_back(phone_check(facts));
    return checks;
}

bool all_passed(const std::vector<ConnectionCheck>& checks)
{
    return std::none_of(checks.begin(), checks.end(),
                        [](const ConnectionCheck& check) { return check.outcome == ConnectionCheck::Outcome::failed; });
}
