#include "core/access/device_access.h"

#include "core/clock.h"

DeviceAccess::DeviceAccess(std::filesystem::path devices_file, AccessMode mode)
    : mode_(mode), devices_(std::move(devices_file))
{
}

void DeviceAccess::set_mode(AccessMode mode)
{
    if (mode_.exchange(mode) == mode)
        return;
    pairing_.renew_all(Pairing::Clock::now());
}

std::optional<PairedDevice> DeviceAccess::admit(std::string_view credential, std::string_view address)
{
    return devices_.admit(credential, address, now_seconds());
}

void DeviceAccess::saw(std::string_view who, std::string_view address)
{
    // Room for the devices of a busy network; past it, those gone quiet go.
    constexpr std::size_t PRUNE_PAST = 1024;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard hold(recent_lock_);
    if (recent_.size() > PRUNE_PAST)
        std::erase_if(recent_, [&](const auto& entry) { return now - entry.second >= RECENT; });
    const auto known = recent_.find(who);
    if (known != recent_.end())
        known->second = now;
    else
        recent_.emplace(std::string(who), now);
    if (visitors_.size() < MAX_VISITORS && !visitors_.contains(address))
        visitors_.emplace(address);
}

std::vector<std::string> DeviceAccess::visitors() const
{
    std::lock_guard hold(recent_lock_);
    return {visitors_.begin(), visitors_.end()};
}

std::size_t DeviceAccess::recent_count() const
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard hold(recent_lock_);
    std::erase_if(recent_, [&](const auto& entry) { return now - entry.second >= RECENT; });
    return recent_.size();
}
