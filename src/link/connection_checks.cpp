#include "link/connection_checks.h"

#include <algorithm>

namespace {

using Outcome = ConnectionCheck::Outcome;

// A text of the checks, for the window to translate.
Phrase text(const char* source, std::vector<std::string> args = {})
{
    return {source, std::move(args)};
}

// A command to type, the same in every language.
Phrase command(std::string line)
{
    return {"%1", {std::move(line)}};
}

ConnectionCheck address_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{text(TRANSLATABLE("ConnectionChecks", "The address shown")), Outcome::passed, {}, {}};
    const LocalAddress* chosen = address_at(facts.addresses, facts.chosen);
    if (!chosen) {
        check.outcome = Outcome::failed;
        check.found = text(TRANSLATABLE("ConnectionChecks", "The PC has no network address a phone could use."));
        check.advice = text(TRANSLATABLE("ConnectionChecks", "Connect the PC to the Wi-Fi that the phone uses."));
    } else if (is_virtual_adapter(*chosen)) {
        check.outcome = Outcome::failed;
        check.found =
            text(TRANSLATABLE("ConnectionChecks", "%1 is on a virtual or VPN adapter, which phones cannot reach."),
                 {address_label(*chosen)});
        check.advice = text(TRANSLATABLE("ConnectionChecks", "Pick the Wi-Fi address in the list"));
    } else {
        check.found = text(TRANSLATABLE("ConnectionChecks", "%1 is on a network adapter that phones can reach."),
                           {address_label(*chosen)});
    }
    return check;
}

ConnectionCheck vpn_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{text(TRANSLATABLE("ConnectionChecks", "A VPN")),
                          Outcome::passed,
                          text(TRANSLATABLE("ConnectionChecks", "No VPN holds the route to the internet.")),
                          {}};
    const auto outward = std::find_if(facts.addresses.begin(), facts.addresses.end(),
                                      [](const LocalAddress& address) { return address.default_route; });
    if (outward != facts.addresses.end() && is_virtual_adapter(*outward)) {
        check.outcome = Outcome::failed;
        check.found =
            text(TRANSLATABLE("ConnectionChecks", "A VPN holds the route to the internet (%1)."), {outward->adapter});
        check.advice = text(
            TRANSLATABLE("ConnectionChecks",
                         "Some VPNs block the local network: pause it, or allow local network access in its settings"));
    }
    return check;
}

ConnectionCheck port_check(const ConnectionFacts& facts)
{
    const std::string port = std::to_string(facts.port);
    const Phrase name = text(TRANSLATABLE("ConnectionChecks", "The port"));
    switch (facts.listening) {
    case ConnectionFacts::Port::serving:
        return {name,
                Outcome::passed,
                text(TRANSLATABLE("ConnectionChecks", "The program listens on port %1."), {port}),
                {}};
    case ConnectionFacts::Port::taken:
        return {name, Outcome::failed, text(TRANSLATABLE("ConnectionChecks", "Another program uses port %1."), {port}),
                text(TRANSLATABLE("ConnectionChecks",
                                  "Close the other program, or start this one with another port (--port)."))};
    case ConnectionFacts::Port::refused:
        break;
    }
    return {name, Outcome::failed,
            text(TRANSLATABLE("ConnectionChecks", "The system did not let the program listen on port %1."), {port}),
            text(TRANSLATABLE("ConnectionChecks", "Start the program with another port (--port)."))};
}

ConnectionCheck firewalld_check(const ConnectionFacts& facts)
{
    const std::string port = std::to_string(facts.port);
    const platform::FirewalldAnswer& answer = facts.firewalld;
    ConnectionCheck check{text("firewalld"), Outcome::passed, {}, {}};
    switch (answer.state) {
    case platform::FirewalldAnswer::State::absent:
        check.outcome = Outcome::skipped;
        check.found = text(TRANSLATABLE("ConnectionChecks", "firewalld is not running."));
        return check;
    case platform::FirewalldAnswer::State::failed:
        check.outcome = Outcome::failed;
        check.found = text(TRANSLATABLE("ConnectionChecks", "firewalld is running but did not say what it lets in."));
        check.advice =
            command("sudo firewall-cmd --add-port=" + port + "/tcp --permanent && sudo firewall-cmd --reload");
        return check;
    case platform::FirewalldAnswer::State::answered:
        break;
    }
    if (answer.allows) {
        check.found =
            answer.service.empty()
                ? text(TRANSLATABLE("ConnectionChecks", "firewalld lets port %1 in, in the zone %2."),
                       {port, answer.zone})
                : text(TRANSLATABLE("ConnectionChecks", "firewalld lets port %1 in, in the zone %2 (service %3)."),
                       {port, answer.zone, answer.service});
        return check;
    }
    check.outcome = Outcome::failed;
    check.found =
        text(TRANSLATABLE("ConnectionChecks",
                          "firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it."),
             {port, answer.zone});
    check.advice = command("sudo firewall-cmd --zone=" + answer.zone + " --add-port=" + port +
                           "/tcp --permanent && sudo firewall-cmd --reload");
    return check;
}

ConnectionCheck ufw_check(const ConnectionFacts& facts)
{
    if (!facts.ufw_enabled)
        return {text("ufw"), Outcome::skipped, text(TRANSLATABLE("ConnectionChecks", "ufw is not enabled.")), {}};
    const std::string port = std::to_string(facts.port);
    return {text("ufw"), Outcome::failed,
            text(TRANSLATABLE("ConnectionChecks",
                              "ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown."),
                 {port}),
            command("sudo ufw allow " + port + "/tcp")};
}

ConnectionCheck windows_firewall_check(const ConnectionFacts& facts)
{
    ConnectionCheck check{text(TRANSLATABLE("ConnectionChecks", "Windows Firewall")), Outcome::passed, {}, {}};
    if (!facts.windows_firewall) {
        check.outcome = Outcome::skipped;
        check.found = text(TRANSLATABLE("ConnectionChecks", "Windows did not say how its firewall stands."));
        return check;
    }
    const platform::WindowsFirewallAnswer& answer = *facts.windows_firewall;
    if (answer.firewall_on == false) {
        check.found = text(TRANSLATABLE("ConnectionChecks", "The firewall is off."));
        return check;
    }
    if (answer.program_allowed.value_or(false)) {
        check.found = text(TRANSLATABLE("ConnectionChecks", "A firewall rule lets phones reach the program."));
        return check;
    }
    if (!answer.program_allowed && !answer.public_network) {
        check.outcome = Outcome::skipped;
        check.found = text(TRANSLATABLE("ConnectionChecks", "Windows did not list its firewall rules."));
        return check;
    }
    check.outcome = Outcome::failed;
    if (!answer.program_allowed)
        check.found =
            text(TRANSLATABLE("ConnectionChecks",
                              "The network is set to Public, where Windows lets in only the programs it was told to."));
    else if (answer.public_network)
        check.found = text(TRANSLATABLE(
            "ConnectionChecks", "The network is set to Public, and no firewall rule lets phones reach the program."));
    else
        check.found = text(TRANSLATABLE("ConnectionChecks", "No firewall rule lets phones reach the program."));
    check.advice =
        answer.public_network
            ? text(TRANSLATABLE("ConnectionChecks",
                                "If this is your home or office Wi-Fi, set it to Private in Settings, Network & "
                                "internet, Wi-Fi, the network's properties. In Windows Security, open Firewall "
                                "& network protection, then Allow an app through firewall, and tick Tandrel "
                                "Free for Private networks."))
            : text(TRANSLATABLE("ConnectionChecks",
                                "In Windows Security, open Firewall & network protection, then Allow an app "
                                "through firewall, and tick Tandrel Free for Private networks."));
    return check;
}

ConnectionCheck answer_check(const ConnectionFacts& facts)
{
    const std::string address = "http://" + facts.chosen + ":" + std::to_string(facts.port) + "/";
    const Phrase name = text(TRANSLATABLE("ConnectionChecks", "The PC's own answer"));
    if (!facts.answers_at_chosen)
        return {name,
                Outcome::skipped,
                text(TRANSLATABLE("ConnectionChecks", "Not tried: there is no address to try.")),
                {}};
    if (*facts.answers_at_chosen)
        return {
            name, Outcome::passed, text(TRANSLATABLE("ConnectionChecks", "The program answers at %1."), {address}), {}};
    return {name, Outcome::failed,
            text(TRANSLATABLE("ConnectionChecks", "The program does not answer at %1."), {address}),
            text(TRANSLATABLE("ConnectionChecks",
                              "A firewall or security program on this PC blocks the port: allow the program in it."))};
}

ConnectionCheck phone_check(const ConnectionFacts& facts)
{
    const Phrase name = text(TRANSLATABLE("ConnectionChecks", "A phone"));
    if (!facts.phones_had_time)
        return {
            name, Outcome::skipped, text(TRANSLATABLE("ConnectionChecks", "The program has only just started.")), {}};
    if (facts.phone_seen)
        return {name, Outcome::passed, text(TRANSLATABLE("ConnectionChecks", "A phone has reached the page.")), {}};
    return {name, Outcome::failed,
            text(TRANSLATABLE("ConnectionChecks", "No phone has reached the page since the program started.")),
            text(TRANSLATABLE("ConnectionChecks",
                              "If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client "
                              "isolation), connect the PC to the phone's hotspot instead"))};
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
