// The program without a window, for a home server or a PC without a screen: the same server
// and data folder, with the phone page's addresses and QR code printed in the terminal. Runs
// until Ctrl+C or SIGTERM.
#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <iostream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "core/cleanup.h"
#include "core/constants.h"
#include "core/data_folders.h"
#include "core/incoming.h"
#include "core/platform.h"
#include "core/resource_folders.h"
#include "link/device_url.h"
#include "link/local_address.h"
#include "link/qr_terminal.h"
#include "server/background_server.h"
#include "server/router.h"
#include "server/routes.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace net = boost::asio;
using namespace std::chrono_literals;

namespace {

// As often as the window looks: the port and the cleanup.
constexpr auto WATCH_INTERVAL = 3s;

void print_addresses()
{
    const auto addresses = local_addresses();
    if (addresses.empty()) {
        std::cout << "No network: connect this PC to Wi-Fi or to the phone's hotspot.\n"
                  << "Then open " << device_url("<this PC's address>") << " on the phone." << std::endl;
        return;
    }
    std::cout << "Open this address on the phone, or scan the code:\n";
    for (const auto& address : addresses)
        std::cout << "  " << device_url(dotted_address(address.ipv4)) << "  (" << address.adapter << ")\n";
    const bool terminal = isatty(fileno(stdout)) != 0;
    std::cout << "\n" << qr_terminal_text(make_qr_matrix(device_url(dotted_address(addresses.front().ipv4))), terminal);
    if (addresses.size() > 1)
        std::cout << "The code shows the first address. If the phone cannot open it, type another." << "\n";
    std::cout << "Press Ctrl+C to stop." << std::endl;
}

}  // namespace

int main()
{
    platform::raise_open_file_limit();
    std::optional<DataFolders> folders;
    std::optional<ResourceFolders> resources;
    try {
        folders.emplace(DataFolders::of_home(platform::home_folder()));
        resources.emplace(ResourceFolders::beside_executable());
        folders->create();
        remove_stale_incoming_files(*folders);
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot create its data folder: " << e.what() << "\n";
        return 1;
    }

    Router router;
    register_routes(router, *folders, *resources);
    BackgroundServer server(router, "0.0.0.0", APP_PORT);

    net::io_context loop;
    net::signal_set stop_signals(loop, SIGINT, SIGTERM);
    stop_signals.async_wait([&loop](const boost::system::error_code&, int) { loop.stop(); });

    std::cout << APP_DISPLAY_NAME << " v" << APP_VERSION << ", files in " << folders->root().string() << "\n";
    bool serving = false;
    bool said_waiting = false;
    net::steady_timer watch(loop);
    std::function<void()> look = [&] {
        if (!serving) {
            serving = server.try_start() == ListenState::serving;
            if (serving)
                print_addresses();
            else if (!std::exchange(said_waiting, true))
                std::cout << "Phones cannot connect until port " << APP_PORT << " is free; trying again every few seconds."
                          << std::endl;
        }
        try {
            cleanup_transfer_files(*folders);
        } catch (...) {
            // The next look tries again.
        }
        watch.expires_after(WATCH_INTERVAL);
        watch.async_wait([&](const boost::system::error_code& ec) {
            if (!ec)
                look();
        });
    };
    look();
    loop.run();

    std::cout << "Stopping." << std::endl;
    return 0;
}
