// The program without a window, for a home server or a PC without a screen: the same server
// and data folder, with the phone page's addresses and QR code printed in the terminal, and a
// line for each transfer that ends. Runs until Ctrl+C or SIGTERM.
//
// Usage: tandrel-free-headless [--port N] [--no-transfer-log]
#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <iostream>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "core/cleanup.h"
#include "core/constants.h"
#include "core/data_folders.h"
#include "core/incoming.h"
#include "core/platform.h"
#include "core/resource_folders.h"
#include "core/utf8_path.h"
#include "link/device_url.h"
#include "link/local_address.h"
#include "link/qr_terminal.h"
#include "server/background_server.h"
#include "server/router.h"
#include "server/routes.h"
#include "core/transfer_events.h"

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

constexpr auto TRANSFER_LOG_INTERVAL = 200ms;

struct Options {
    unsigned short port = APP_PORT;
    bool transfer_log = true;
};

std::optional<Options> parse_options(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--no-transfer-log") {
            options.transfer_log = false;
        } else if (arg == "--port" && i + 1 < argc) {
            try {
                const int port = std::stoi(argv[++i]);
                if (port < 1 || port > 65535)
                    return std::nullopt;
                options.port = static_cast<unsigned short>(port);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// A name from the phone as the terminal may show it: control characters, which could steer
// the terminal, become "?".
std::string printable(std::string_view name)
{
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // C1 controls are U+0080 to U+009F: 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0) {
            text += '?';
            ++i;
        } else {
            text += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
        }
    }
    return text;
}

// One line for a transfer that ended; nothing for those under way.
void print_transfer(const TransferEvent& event)
{
    const TransferInfo& info = event.info;
    const bool upload = info.direction == TransferDirection::upload;
    std::string what = info.file_name.empty() ? "an upload" : printable(info.file_name);
    if (info.file_count > 1)
        what += " and " + std::to_string(info.file_count - 1) + " more";
    switch (event.kind) {
    case TransferEventKind::finished:
        if (upload) {
            for (const auto& name : event.saved_names)
                std::cout << "Received " << printable(name) << " from " << info.client_address << "\n";
        } else if (info.whole_file) {
            std::cout << printable(info.file_name) << " downloaded by " << info.client_address << "\n";
        }
        break;
    case TransferEventKind::failed:
        if (info.resumable && (event.failure == TransferFailure::connection_lost ||
                               event.failure == TransferFailure::incomplete))
            std::cout << "Paused: " << what << " from " << info.client_address << "; it goes on when the phone sends the rest\n";
        else
            std::cout << (upload ? "Upload of " : "Download of ") << what << (upload ? " from " : " by ")
                      << info.client_address << " failed"
                      << (event.failure == TransferFailure::disk_full ? ": the disk is full" : "") << "\n";
        break;
    case TransferEventKind::cancelled:
        if (!info.file_name.empty())
            std::cout << what << " was cancelled on the phone\n";
        break;
    default:
        break;
    }
}

void print_addresses(unsigned short port)
{
    const auto addresses = local_addresses();
    if (addresses.empty()) {
        std::cout << "No network: connect this PC to Wi-Fi or to the phone's hotspot.\n"
                  << "Then open " << device_url("<this PC's address>", port) << " on the phone." << std::endl;
        return;
    }
    std::cout << "Open this address on the phone, or scan the code:\n";
    for (const auto& address : addresses)
        std::cout << "  " << device_url(dotted_address(address.ipv4), port) << "  (" << address.adapter << ")\n";
    const bool terminal = isatty(fileno(stdout)) != 0;
    std::cout << "\n" << qr_terminal_text(make_qr_matrix(device_url(dotted_address(addresses.front().ipv4), port)), terminal);
    if (addresses.size() > 1)
        std::cout << "The code shows the first address. If the phone cannot open it, type another." << "\n";
    std::cout << "Press Ctrl+C to stop." << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = parse_options(argc, argv);
    if (!options) {
        std::cerr << "Usage: tandrel-free-headless [--port N] [--no-transfer-log]\n";
        return 2;
    }
    platform::raise_open_file_limit();
    platform::prepare_console_text();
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
    TransferEvents transfers;
    if (options->transfer_log)
        router.report_transfers_to(&transfers);
    BackgroundServer server(router, "0.0.0.0", options->port);

    net::io_context loop;
    net::signal_set stop_signals(loop, SIGINT, SIGTERM);
    stop_signals.async_wait([&loop](const boost::system::error_code&, int) { loop.stop(); });

    std::cout << APP_DISPLAY_NAME << " v" << APP_VERSION << ", files in " << utf8_of(folders->root()) << "\n";
    bool serving = false;
    bool said_waiting = false;
    net::steady_timer watch(loop);
    std::function<void()> look = [&] {
        if (!serving) {
            serving = server.try_start() == ListenState::serving;
            if (serving)
                print_addresses(options->port);
            else if (!std::exchange(said_waiting, true))
                std::cout << "Phones cannot connect until port " << options->port
                          << " is free; trying again every few seconds." << std::endl;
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

    net::steady_timer log_timer(loop);
    std::function<void()> log_transfers = [&] {
        const auto events = transfers.take();
        for (const auto& event : events)
            print_transfer(event);
        if (!events.empty())
            std::cout.flush();
        log_timer.expires_after(TRANSFER_LOG_INTERVAL);
        log_timer.async_wait([&](const boost::system::error_code& ec) {
            if (!ec)
                log_transfers();
        });
    };
    if (options->transfer_log)
        log_transfers();
    loop.run();

    std::cout << "Stopping." << std::endl;
    return 0;
}
