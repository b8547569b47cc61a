#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/app_options.h"
#include "core/data_folders.h"
#include "core/access/device_access.h"
#include "core/resource_folders.h"
#include "core/transfer/transfer_events.h"
#include "link/listen_state.h"

class BackgroundServer;
class Router;

// The phone's side of the program, the same for the window and the terminal: the data
// folder, the routes, the transfer events and the server on its port, made from the options.
// Used from one thread, except phone_url and show_address, which any thread may call.
class PhoneLinkService final {
public:
    // Creates the data folder (the user's, or `options.data_root`) and registers the routes;
    // serves nothing until try_start. Throws std::exception when the data folder cannot be
    // made or the resources beside the program cannot be found.
    explicit PhoneLinkService(const AppOptions& options);
    // The same over given folders, for tests.
    PhoneLinkService(DataFolders folders, ResourceFolders resources, unsigned short port);
    // Stops the server, waiting a bounded time (see stop).
    ~PhoneLinkService();
    PhoneLinkService(const PhoneLinkService&) = delete;
    PhoneLinkService& operator=(const PhoneLinkService&) = delete;

    const DataFolders& folders() const { return folders_; }
    const ResourceFolders& resources() const { return resources_; }
    unsigned short port() const { return port_; }
    // Who may connect, with the paired devices and what pairs them.
    DeviceAccess& access() { return *access_; }
    // Saves the mode and applies it from the next request.
    void set_access(AccessMode mode);
    // What the server reports of transfers as they go.
    TransferEvents& transfer_events() { return *events_; }
    // Whether the server reports transfers at all (it does unless told otherwise); nobody
    // waits for a report that nobody reads. Call before try_start.
    void report_transfers(bool on);

    // Binds and serves unless it serves already; a port held by another program is tried
    // again on the next call.
    ListenState try_start();
    // Stops the server. When it cuts transfers under way, it first answers for `grace` that
    // the program stops, which a phone's page asks within a second or so and shows. Then it
    // waits at most `bound` for the server. When it is not done by then (a handler stuck on a
    // slow disk), it is left to end with the process.
    void stop(std::chrono::milliseconds bound = std::chrono::seconds(2),
              std::chrono::milliseconds grace = std::chrono::seconds(2));

    // The phone page's address at `address` (dotted IPv4), with the port in use.
    std::string phone_url(std::string_view address) const;
    // The address that the PC shows to phones now (the window's chooser, or the first address
    // printed); the QR picture at /qr encodes it. Empty for the best address there is.
    void show_address(std::string address);
    // The phone page's address at the address shown.
    std::string shown_phone_url() const;
    // What the QR codes hold at `address` (dotted IPv4): the phone page's address, or while
    // only paired devices may connect, the address that pairs with the current token.
    std::string qr_url(std::string_view address) const;
    // What /qr encodes: qr_url at the address shown.
    std::string shown_qr_url() const;

private:
    DataFolders folders_;
    ResourceFolders resources_;
    unsigned short port_;
    std::unique_ptr<TransferEvents> transfer_events_;
    TransferEvents* events_;
    std::unique_ptr<DeviceAccess> access_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<BackgroundServer> server_;
    mutable std::mutex shown_lock_;
    std::string shown_address_;
};
