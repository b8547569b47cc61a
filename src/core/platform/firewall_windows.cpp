#include "core/platform/firewall.h"

#include <windows.h>
#include <netfw.h>
#include <netlistmgr.h>
#include <oleauto.h>

#include <algorithm>
#include <cwctype>
#include <string>

#include "core/platform/windows_com.h"

namespace platform {

namespace {

// Holds a BSTR and frees it.
class Text {
public:
    ~Text() { SysFreeString(text_); }
    BSTR* put() { return &text_; }
    std::wstring get() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

private:
    BSTR text_ = nullptr;
};

bool same_path(std::wstring a, std::wstring b)
{
    // Windows paths compare without regard to case.
    for (auto* text : {&a, &b}) {
        for (wchar_t& c : *text)
            c = static_cast<wchar_t>(std::towlower(c));
    }
    return a == b;
}

// Whether a rule's local ports ("4862", "4000-5000", "80,443", "*") take in `port`.
bool ports_cover(const std::wstring& ports, unsigned short port)
{
    if (ports == L"*")
        return true;
    std::size_t start = 0;
    while (start <= ports.size()) {
        const std::size_t comma = std::min(ports.find(L',', start), ports.size());
        const std::wstring entry = ports.substr(start, comma - start);
        const std::size_t dash = entry.find(L'-');
        try {
            const unsigned long first = std::stoul(entry.substr(0, dash));
            const unsigned long last = dash == std::wstring::npos ? first : std::stoul(entry.substr(dash + 1));
            if (port >= first && port <= last)
                return true;
        } catch (const std::exception&) {
            // A name such as "RPC" covers no plain port.
        }
        start = comma + 1;
    }
    return false;
}

bool any_public_network()
{
    Com<INetworkListManager> networks;
    if (FAILED(CoCreateInstance(__uuidof(NetworkListManager), nullptr, CLSCTX_ALL, __uuidof(INetworkListManager),
                                networks.put_void())))
        return false;
    Com<IEnumNetworks> connected;
    if (FAILED(networks->GetNetworks(NLM_ENUM_NETWORK_CONNECTED, connected.put())) || !connected.get())
        return false;
    for (;;) {
        Com<INetwork> network;
        ULONG fetched = 0;
        if (connected->Next(1, network.put(), &fetched) != S_OK || fetched == 0)
            return false;
        NLM_NETWORK_CATEGORY category = NLM_NETWORK_CATEGORY_PRIVATE;
        if (SUCCEEDED(network->GetCategory(&category)) && category == NLM_NETWORK_CATEGORY_PUBLIC)
            return true;
    }
}

// Whether `rule` lets phones in to `program` or to TCP `port` under one of `profiles`.
bool rule_allows(INetFwRule* rule, long profiles, const std::wstring& program, unsigned short port)
{
    VARIANT_BOOL enabled = VARIANT_FALSE;
    NET_FW_RULE_DIRECTION direction = NET_FW_RULE_DIR_OUT;
    NET_FW_ACTION action = NET_FW_ACTION_BLOCK;
    long rule_profiles = 0;
    if (FAILED(rule->get_Enabled(&enabled)) || enabled != VARIANT_TRUE || FAILED(rule->get_Direction(&direction)) ||
        direction != NET_FW_RULE_DIR_IN || FAILED(rule->get_Action(&action)) || action != NET_FW_ACTION_ALLOW ||
        FAILED(rule->get_Profiles(&rule_profiles)) || (rule_profiles & profiles) == 0)
        return false;
    Text application;
    if (SUCCEEDED(rule->get_ApplicationName(application.put())) && !application.get().empty())
        return same_path(application.get(), program);
    long protocol = 0;
    Text ports;
    return SUCCEEDED(rule->get_Protocol(&protocol)) && protocol == NET_FW_IP_PROTOCOL_TCP &&
           SUCCEEDED(rule->get_LocalPorts(ports.put())) && ports_cover(ports.get(), port);
}

}  // namespace

FirewalldAnswer ask_firewalld(const std::string&, unsigned short, const std::string&) { return {}; }

bool ufw_enabled(const std::filesystem::path&) { return false; }

bool public_network_connected()
{
    const ComUse com;
    return com.usable() && any_public_network();
}

std::optional<WindowsFirewallAnswer> ask_windows_firewall(unsigned short port)
{
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0)
            return std::nullopt;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }

    const ComUse com;
    if (!com.usable())
        return std::nullopt;

    Com<INetFwPolicy2> policy;
    if (FAILED(CoCreateInstance(__uuidof(NetFwPolicy2), nullptr, CLSCTX_INPROC_SERVER, __uuidof(INetFwPolicy2),
                                policy.put_void())))
        return std::nullopt;
    WindowsFirewallAnswer answer;
    answer.public_network = any_public_network();
    // Where the system does not say which profiles apply (Wine), all of them are looked at.
    long profiles = NET_FW_PROFILE2_ALL;
    if (FAILED(policy->get_CurrentProfileTypes(&profiles)))
        profiles = NET_FW_PROFILE2_ALL;
    for (const auto profile : {NET_FW_PROFILE2_DOMAIN, NET_FW_PROFILE2_PRIVATE, NET_FW_PROFILE2_PUBLIC}) {
        VARIANT_BOOL on = VARIANT_FALSE;
        if ((profiles & profile) && SUCCEEDED(policy->get_FirewallEnabled(profile, &on)))
            answer.firewall_on = answer.firewall_on.value_or(false) || on == VARIANT_TRUE;
    }

    Com<INetFwRules> rules;
    Com<IUnknown> listing;
    Com<IEnumVARIANT> each;
    if (FAILED(policy->get_Rules(rules.put())) || !rules.get() || FAILED(rules->get__NewEnum(listing.put())) ||
        !listing.get() || FAILED(listing->QueryInterface(__uuidof(IEnumVARIANT), each.put_void())))
        return answer;
    answer.program_allowed = false;
    for (;;) {
        VARIANT item;
        VariantInit(&item);
        ULONG fetched = 0;
        if (each->Next(1, &item, &fetched) != S_OK || fetched == 0)
            break;
        Com<INetFwRule> rule;
        const bool is_rule = item.vt == VT_DISPATCH && item.pdispVal &&
                             SUCCEEDED(item.pdispVal->QueryInterface(__uuidof(INetFwRule), rule.put_void()));
        VariantClear(&item);
        if (is_rule && rule_allows(rule.get(), profiles, program, port)) {
            answer.program_allowed = true;
            break;
        }
    }
    return answer;
}

}  // namespace platform
