#include "server/phone_link_service.h"

#include <iostream>
#include <thread>

#include "core/transfer/incoming.h"
#include "core/platform/platform.h"
#include "core/store/settings.h"
#include "link/device_url.h"
#include "link/local_address.h"
#include "server/http/background_server.h"
#include "server/access/pairing_routes.h"
#include "server/http/router.h"
#include "server/routes.h"

namespace {

DataFolders data_folders_of(const AppOptions& options)
{
    return options.data_root.empty() ? DataFolders::of_home(platform::home_folder()) : DataFolders(options.data_root);
}

}  // namespace

PhoneLinkService::PhoneLinkService(const AppOptions& options)
    : PhoneLinkService(data_folders_of(options), ResourceFolders::beside_executable(), options.port)
{
}

PhoneLinkService::PhoneLinkService(DataFolders folders, ResourceFolders resources, unsigned short port)
    : folders_(std::move(folders)),
      resources_(std::move(resources)),
      port_(port),
      transfer_events_(std::make_unique<TransferEvents>()),
      events_(transfer_events_.get()),
      router_(std::make_unique<Router>())
{
    folders_.create();
    remove_stale_incoming_files(folders_);
    access_ = std::make_unique<DeviceAccess>(folders_.devices_file(), configured_access(load_config(folders_)));
    const auto texts = PageCatalogues::load(resources_.translations / "page", std::cerr);
    register_pairing_routes(*router_, *access_, resources_, texts);
    register_routes(*router_, folders_, resources_, texts, disk_free_space, [this] { return shown_qr_url(); });
    router_->report_transfers_to(transfer_events_.get());
    router_->guard_with(access_.get());
    server_ = std::make_unique<BackgroundServer>(*router_, "0.0.0.0", port_);
}

PhoneLinkService::~PhoneLinkService() { stop(); }

void PhoneLinkService::report_transfers(bool on) { router_->report_transfers_to(on ? events_ : nullptr); }

ListenState PhoneLinkService::try_start() { return server_ ? server_->try_start() : ListenState::cannot_listen; }

void PhoneLinkService::stop(std::chrono::milliseconds bound, std::chrono::milliseconds grace)
{
    if (!server_)
        return;
    if (server_->begin_stopping() > 0)
        std::this_thread::sleep_for(grace);
    server_->request_stop();
    if (server_->join_for(bound)) {
        server_.reset();
        return;
    }
    // Its threads still use the server, the routes and the events: they stay for as long as
    // the process does, which is not long.
    std::cerr << "The server did not stop in time; it ends with the program.\n";
    (void)server_.release();
    (void)router_.release();
    (void)transfer_events_.release();
    (void)access_.release();
}

void PhoneLinkService::set_access(AccessMode mode)
{
    update_config(folders_, [mode](Settings& config) { ::set_access(config, mode); });
    access_->set_mode(mode);
}

std::string PhoneLinkService::phone_url(std::string_view address) const { return device_url(address, port_); }

void PhoneLinkService::show_address(std::string address)
{
    std::lock_guard hold(shown_lock_);
    shown_address_ = std::move(address);
}

std::string PhoneLinkService::shown_phone_url() const
{
    {
        std::lock_guard hold(shown_lock_);
        if (!shown_address_.empty())
            return phone_url(shown_address_);
    }
    return phone_url(get_local_ip());
}

std::string PhoneLinkService::qr_url(std::string_view address) const
{
    if (access_->mode() == AccessMode::paired)
        return pairing_url(address, port_, access_->pairing().token());
    return phone_url(address);
}

std::string PhoneLinkService::shown_qr_url() const
{
    {
        std::lock_guard hold(shown_lock_);
        if (!shown_address_.empty())
            return qr_url(shown_address_);
    }
    return qr_url(get_local_ip());
}
