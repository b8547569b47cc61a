#include "core/store/paired_devices.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/store/replace_file.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr std::size_t ID_BYTES = 8;
constexpr std::size_t SECRET_BYTES = 16;  // 128 bits
// Last seen is written when it moved by this much: a restart loses at most this.
constexpr double LAST_SEEN_SAVE_STEP = 60;

std::optional<Sha256> digest_from_hex(std::string_view text)
{
    Sha256 digest{};
    if (text.size() != digest.size() * 2)
        return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = value(text[2 * i]);
        const int low = value(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        digest[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return digest;
}

std::string_view digest_bytes(const Sha256& digest)
{
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

PairedDevices::PairedDevices(fs::path file) : file_(std::move(file))
{
    const auto content = read_replaced_file(file_);
    if (!content)
        return;
    try {
        const json saved = json::parse(*content);
        for (const auto& item : saved.at("devices")) {
            const auto hash = digest_from_hex(item.at("secret_sha256").get<std::string>());
            if (!hash)
                throw std::invalid_argument("bad digest");
            PairedDevice device{item.at("id").get<std::string>(), item.at("name").get<std::string>(),
                                item.at("first_seen").get<double>(), item.at("last_seen").get<double>(),
                                item.at("last_address").get<std::string>()};
            const double last_seen = device.last_seen;
            entries_.push_back(Entry{std::move(device), *hash, last_seen});
        }
    } catch (const std::exception&) {
        // Kept for whoever wants to look; the devices pair again.
        entries_.clear();
        std::error_code ignored;
        fs::rename(file_, fs::path(file_) += ".broken", ignored);
    }
}

NewPairedDevice PairedDevices::add(std::string_view user_agent, std::string_view address, double now)
{
    const std::string secret = base32(random_bytes(SECRET_BYTES));
    PairedDevice device{hex(random_bytes(ID_BYTES)), device_name_from_user_agent(user_agent), now, now,
                        std::string(address)};
    std::lock_guard hold(lock_);
    entries_.push_back(Entry{device, sha256(secret), now});
    try {
        save_locked();
    } catch (...) {
        entries_.pop_back();
        throw;
    }
    std::string credential = device.id + "." + secret;
    return NewPairedDevice{std::move(device), std::move(credential)};
}

std::optional<PairedDevice> PairedDevices::admit(std::string_view credential, std::string_view address, double now)
{
    const auto dot = credential.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view id = credential.substr(0, dot);
    const Sha256 offered = sha256(credential.substr(dot + 1));
    std::lock_guard hold(lock_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.device.id == id; });
    if (entry == entries_.end() || !equal_in_constant_time(digest_bytes(entry->secret_hash), digest_bytes(offered)))
        return std::nullopt;
    PairedDevice& device = entry->device;
    const bool moved = device.last_address != address;
    device.last_seen = std::max(device.last_seen, now);
    device.last_address = address;
    if (moved || device.last_seen - entry->saved_last_seen >= LAST_SEEN_SAVE_STEP) {
        try {
            save_locked();
        } catch (const std::exception&) {
            // Only when it was last seen is lost; the next request tries again.
        }
    }
    return device;
}

bool PairedDevices::remove(std::string_view id)
{
    std::lock_guard hold(lock_);
    auto kept = entries_;
    if (std::erase_if(kept, [&](const Entry& e) { return e.device.id == id; }) == 0)
        return false;
    keep_locked(std::move(kept));
    return true;
}

void PairedDevices::remove_all()
{
    std::lock_guard hold(lock_);
    keep_locked({});
}

void PairedDevices::keep_locked(std::vector<Entry> entries)
{
    // Forgotten only once the file says so: a device that a restart would bring back stays.
    std::swap(entries_, entries);
    try {
        save_locked();
    } catch (...) {
        std::swap(entries_, entries);
        throw;
    }
}

std::vector<PairedDevice> PairedDevices::list() const
{
    std::vector<PairedDevice> devices;
    {
        std::lock_guard hold(lock_);
        for (const auto& entry : entries_)
            devices.push_back(entry.device);
    }
    std::stable_sort(devices.begin(), devices.end(),
                     [](const PairedDevice& a, const PairedDevice& b) { return a.last_seen > b.last_seen; });
    return devices;
}

void PairedDevices::save_locked()
{
    json devices = json::array();
    for (const auto& entry : entries_) {
        const PairedDevice& device = entry.device;
        devices.push_back({{"id", device.id},
                           {"name", device.name},
                           {"first_seen", device.first_seen},
                           {"last_seen", device.last_seen},
                           {"last_address", device.last_address},
                           {"secret_sha256", hex(digest_bytes(entry.secret_hash))}});
    }
    replace_file(file_, json{{"devices", std::move(devices)}}.dump(1));
    for (auto& entry : entries_)
        entry.saved_last_seen = entry.device.last_seen;
}

std::string device_name_from_user_agent(std::string_view user_agent)
{
    const auto has = [&](std::string_view part) { return user_agent.find(part) != std::string_view::npos; };
    // The first match counts: iPads and Androids also say "Mac OS X" and "Linux".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SYSTEMS{{
        {"iPhone", "iPhone"},
        {"iPad", "iPad"},
        {"Android", "Android"},
        {"Windows", "Windows"},
        {"CrOS", "ChromeOS"},
        {"Macintosh", "Mac"},
        {"Linux", "Linux"},
        {"X11", "Linux"},
    }};
    // Chrome says "Safari" too, and Edge, Opera and Samsung's browser say "Chrome".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> BROWSERS{{
        {"EdgA/", "Edge"},
        {"EdgiOS/", "Edge"},
        {"Edg/", "Edge"},
        {"SamsungBrowser/", "Samsung Internet"},
        {"OPR/", "Opera"},
        {"OPiOS/", "Opera"},
        {"FxiOS/", "Firefox"},
        {"Firefox/", "Firefox"},
        {"CriOS/", "Chrome"},
        {"Chromium/", "Chromium"},
        {"Chrome/", "Chrome"},
        {"Safari/", "Safari"},
    }};
    std::string_view system;
    for (const auto& [marker, name] : SYSTEMS) {
        if (has(marker)) {
            system = name;
            break;
        }
    }
    std::string_view browser;
    for (const auto& [marker, name] : BROWSERS) {
        if (has(marker)) {
            browser = name;
            break;
        }
    }
    if (system.empty() && browser.empty())
        return "Unknown browser";
    if (system.empty() || browser.empty())
        return std::string(system.empty() ? browser : system);
    return std::string(system) + " · " + std::string(browser);
}

std::string sender_label(std::string_view device_name, std::string_view address)
{
    if (device_name.empty())
        return std::string(address);
    return std::string(device_name) + " (" + std::string(address) + ")";
}
