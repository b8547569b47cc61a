#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/paired_devices.h"
#include "core/access/pairing.h"
#include "core/store/settings.h"

// Who may use the phone's side: anyone on the network, or only paired devices, with what
// pairs them and who came lately. Shared by the server's threads and the window.
class DeviceAccess final {
public:
    static constexpr auto RECENT = std::chrono::minutes(10);

    // `devices_file` keeps the paired devices.
    DeviceAccess(std::filesystem::path devices_file, AccessMode mode);

    AccessMode mode() const { return mode_.load(); }
    // Takes effect at the next request. A new pairing token and code are drawn; the devices stay.
    void set_mode(AccessMode mode);

    PairedDevices& devices() { return devices_; }
    Pairing& pairing() { return pairing_; }

    // The paired device that `credential` (from its cookie) names, seen now from `address`.
    std::optional<PairedDevice> admit(std::string_view credential, std::string_view address);
    // Counts a request from `who` (a device's id, or `address` when there is none), made from
    // `address`.
    void saw(std::string_view who, std::string_view address);
    // How many devices or addresses made a request in the last RECENT.
    std::size_t recent_count() const;
    // Addresses that made requests since the start, the first MAX_VISITORS of them.
    static constexpr std::size_t MAX_VISITORS = 64;
    std::vector<std::string> visitors() const;

private:
    std::atomic<AccessMode> mode_;
    PairedDevices devices_;
    Pairing pairing_;
    mutable std::mutex recent_lock_;
    mutable std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> recent_;
    std::set<std::string, std::less<>> visitors_;
};
