#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/crypto.h"

// A phone or other browser let in while only such devices may connect.
struct PairedDevice {
    std::string id;    // 16 hex digits, public: it names the device in its cookie
    std::string name;  // what its browser says it is, as "iPhone · Safari"
    double first_seen = 0;  // seconds since the Unix epoch
    double last_seen = 0;
    std::string last_address;
};

// A device just let in, with what its browser keeps: "<id>.<secret>". The secret is given out
// once and kept here only as its SHA-256.
struct NewPairedDevice {
    PairedDevice device;
    std::string credential;
};

// The devices let in, kept in a file (devices.json in the data folder) that survives a
// restart. One lock covers each read-change-write; any thread may call.
class PairedDevices final {
public:
    // Reads `file`. A damaged file counts as no devices and is moved aside to
    // "<file>.broken", never overwritten.
    explicit PairedDevices(std::filesystem::path file);

    // Lets a new device in and saves. Throws when the file cannot be written; nothing is kept then.
    NewPairedDevice add(std::string_view user_agent, std::string_view address, double now);
    // The device whose credential this is, seen now from `address`; nullopt for a credential
    // that is malformed, unknown or wrong.
    std::optional<PairedDevice> admit(std::string_view credential, std::string_view address, double now);
    // Whether there was such a device. It is forgotten at once. Throws when the file cannot
    // be written; nothing is forgotten then.
    bool remove(std::string_view id);
    void remove_all();
    // Most recently seen first.
    std::vector<PairedDevice> list() const;

private:
    struct Entry {
        PairedDevice device;
        Sha256 secret_hash;
        double saved_last_seen;  // what the file says, so that not every request writes it
    };
    void save_locked();
    // Saves `entries` in place of the list; the list stays as it was when that fails.
    void keep_locked(std::vector<Entry> entries);

    std::filesystem::path file_;
    mutable std::mutex lock_;
    std::vector<Entry> entries_;
};

// How a sender is named: "iPhone · Safari (192.168.1.20)" for a paired device, else its address.
std::string sender_label(std::string_view device_name, std::string_view address);

// A short name for the device behind a User-Agent: "iPhone · Safari", "Android · Chrome",
// "Windows · Firefox"; "Unknown browser" when it says nothing known.
std::string device_name_from_user_agent(std::string_view user_agent);
