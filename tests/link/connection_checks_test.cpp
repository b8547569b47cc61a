#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/connection_checks.h"

using platform::AdapterKind;
using Outcome = ConnectionCheck::Outcome;
using State = platform::FirewalldAnswer::State;

namespace {

const LocalAddress WIFI{0xC0A80114, "wlp2s0", "", AdapterKind::wifi, true};
const LocalAddress WIFI_BEHIND_VPN{0xC0A80114, "wlp2s0", "", AdapterKind::wifi, false};
const LocalAddress VPN{0x0A080006, "tun0", "", AdapterKind::tunnel, true};
const LocalAddress HOST_ONLY{0xC0A83801, "Ethernet 2", "VirtualBox Host-Only Ethernet Adapter", AdapterKind::ethernet};

// Every check passes or does not apply.
ConnectionFacts healthy()
{
    ConnectionFacts facts;
    facts.addresses = {WIFI};
    facts.chosen = "192.168.1.20";
    facts.port = 4862;
    facts.answers_at_chosen = true;
    facts.phone_seen = true;
    return facts;
}

std::map<std::string, ConnectionCheck> by_name(const std::vector<ConnectionCheck>& checks)
{
    std::map<std::string, ConnectionCheck> named;
    for (const auto& check : checks)
        named[check.name.english()] = check;
    return named;
}

struct Case {
    const char* setting;
    void (*change)(ConnectionFacts&);
    const char* check;      // the check that turns
    Outcome outcome;
    const char* advice;     // what it says to do, exactly; "" for nothing
};

const Case CASES[] = {
    {"the address shown is VirtualBox's", [](ConnectionFacts& f) {
         f.addresses = {WIFI, HOST_ONLY};
         f.chosen = "192.168.56.1";
     }, "The address shown", Outcome::failed, "Pick the Wi-Fi address in the list"},
    {"no address at all", [](ConnectionFacts& f) {
         f.addresses.clear();
         f.chosen.clear();
     }, "The address shown", Outcome::failed, "Connect the PC to the Wi-Fi that the phone uses."},
    {"a VPN holds the default route", [](ConnectionFacts& f) { f.addresses = {WIFI_BEHIND_VPN, VPN}; }, "A VPN",
     Outcome::failed, "Some VPNs block the local network: pause it, or allow local network access in its settings"},
    {"another program has the port", [](ConnectionFacts& f) { f.listening = ConnectionFacts::Port::taken; }, "The port",
     Outcome::failed, "Close the other program, or start this one with another port (--port)."},
    {"firewalld lets the port in", [](ConnectionFacts& f) { f.firewalld = {State::answered, "home", true, ""}; },
     "firewalld", Outcome::passed, ""},
    {"firewalld lets a service in that covers the port",
     [](ConnectionFacts& f) { f.firewalld = {State::answered, "public", true, "tandrel"}; }, "firewalld",
     Outcome::passed, ""},
    {"firewalld's zone blocks the port", [](ConnectionFacts& f) { f.firewalld = {State::answered, "public", false, ""}; },
     "firewalld", Outcome::failed,
     "sudo firewall-cmd --zone=public --add-port=4862/tcp --permanent && sudo firewall-cmd --reload"},
    {"firewalld runs but does not answer", [](ConnectionFacts& f) { f.firewalld.state = State::failed; }, "firewalld",
     Outcome::failed, "sudo firewall-cmd --add-port=4862/tcp --permanent && sudo firewall-cmd --reload"},
    {"ufw is enabled", [](ConnectionFacts& f) { f.ufw_enabled = true; }, "ufw", Outcome::failed,
     "sudo ufw allow 4862/tcp"},
    {"the PC does not answer at its own address", [](ConnectionFacts& f) { f.answers_at_chosen = false; },
     "The PC's own answer", Outcome::failed,
     "A firewall or security program on this PC blocks the port: allow the program in it."},
    {"no phone came", [](ConnectionFacts& f) { f.phone_seen = false; }, "A phone", Outcome::failed,
     "If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to "
     "the phone's hotspot instead"},
    {"no phone came, but none had time", [](ConnectionFacts& f) {
         f.phone_seen = false;
         f.phones_had_time = false;
     }, "A phone", Outcome::skipped, ""},
    {"Windows on a Public network without a rule", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{true, true, false};
     }, "Windows Firewall", Outcome::failed,
     "If this is your home or office Wi-Fi, set it to Private in Settings, Network & internet, Wi-Fi, the network's "
     "properties. In Windows Security, open Firewall & network protection, then Allow an app through firewall, and "
     "tick Tandrel Free for Private networks."},
    {"Windows on a private network, no rule", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{false, true, false};
     }, "Windows Firewall", Outcome::failed,
     "In Windows Security, open Firewall & network protection, then Allow an app through firewall, and tick "
     "Tandrel Free for Private networks."},
    {"Windows that cannot list its rules, on a private network", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{false, true, std::nullopt};
     }, "Windows Firewall", Outcome::skipped, ""},
    {"Windows that says nothing of its firewall, as under Wine", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{false, std::nullopt, std::nullopt};
     }, "Windows Firewall", Outcome::skipped, ""},
    {"Windows with the firewall off", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{true, false, false};
     }, "Windows Firewall", Outcome::passed, ""},
    {"Windows with a rule for the program", [](ConnectionFacts& f) {
         f.system = ConnectionFacts::System::windows;
         f.windows_firewall = platform::WindowsFirewallAnswer{true, true, true};
     }, "Windows Firewall", Outcome::passed, ""},
    {"Windows that does not say", [](ConnectionFacts& f) { f.system = ConnectionFacts::System::windows; },
     "Windows Firewall", Outcome::skipped, ""},
};

}  // namespace

// One thing wrong at a time: that check turns, says what to do, and the others still pass.
TEST(ConnectionChecks, EachFindingTurnsItsCheckAndNoOther)
{
    {
        const auto checks = check_connection(healthy());
        EXPECT_TRUE(all_passed(checks));
        const auto named = by_name(checks);
        EXPECT_EQ(named.at("The address shown").outcome, Outcome::passed);
        EXPECT_EQ(named.at("firewalld").outcome, Outcome::skipped) << "not running";
        EXPECT_EQ(named.at("ufw").outcome, Outcome::skipped);
        EXPECT_FALSE(named.contains("Windows Firewall"));
    }
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.setting);
        ConnectionFacts facts = healthy();
        c.change(facts);
        const auto checks = check_connection(facts);
        const auto named = by_name(checks);
        ASSERT_TRUE(named.contains(c.check));
        EXPECT_EQ(named.at(c.check).outcome, c.outcome) << named.at(c.check).found.english();
        EXPECT_EQ(named.at(c.check).advice.english(), c.advice);
        for (const auto& check : checks) {
            if (check.name.english() != c.check) {
                EXPECT_NE(check.outcome, Outcome::failed) << check.name.english() << ": " << check.found.english();
            }
        }
        EXPECT_EQ(all_passed(checks), c.outcome != Outcome::failed);
    }
}
