// The program without a window, for a home server or a PC without a screen: the same server
// and data folder, with the phone page's addresses and QR code printed in the terminal, and a
// line for each transfer that ends. Runs until Ctrl+C or SIGTERM. With --doctor it checks
// instead why a phone may not connect, prints what it found and ends: 0 when all is well.
//
// Usage: tandrel-free-headless [--port N] [--data DIR] [--no-transfer-log] [--private] [--doctor]
//                              [--no-disk-flush]
#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "core/app_options.h"
#include "core/transfer/cleanup.h"
#include "core/constants.h"
#include "core/access/device_access.h"
#include "core/platform/disk_flush.h"
#include "core/platform/platform.h"
#include "core/transfer/transfer_events.h"
#include "core/platform/utf8_path.h"
#include "core/store/settings.h"
#include "link/local_address.h"
#include "link/qr_terminal.h"
#include "server/connection_doctor.h"
#include "server/phone_link_service.h"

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

constexpr std::string_view NO_TRANSFER_LOG = "--no-transfer-log";
// Only devices that scanned the QR code or typed the code get in.
constexpr std::string_view PRIVATE = "--private";
constexpr std::string_view DOCTOR = "--doctor";
// Answers without waiting for the disk, to measure what the flushes cost: a crash of the
// system may then lose a file that the phone was told arrived.
constexpr std::string_view NO_DISK_FLUSH = "--no-disk-flush";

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

std::string who(const TransferInfo& info) { return sender_label(info.device_name, info.client_address); }

// "123 456": easier to read out and type.
std::string spaced_code(const std::string& code) { return code.substr(0, 3) + " " + code.substr(3); }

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
                std::cout << "Received " << printable(name) << " from " << who(info) << "\n";
        } else if (info.whole_file) {
            std::cout << printable(info.file_name) << " downloaded by " << who(info) << "\n";
        }
        break;
    case TransferEventKind::failed:
        if (info.resumable && (event.failure == TransferFailure::connection_lost ||
                               event.failure == TransferFailure::incomplete))
            std::cout << "Paused: " << what << " from " << who(info) << "; it goes on when the phone sends the rest\n";
        else
            std::cout << (upload ? "Upload of " : "Download of ") << what << (upload ? " from " : " by ")
                      << who(info) << " failed"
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

// What the user is told of settings that could not be read, naming the file.
std::string describe_unreadable(const UnreadableSettings& unreadable)
{
    return "The settings file " + utf8_of(unreadable.file) + " could not be read: " + unreadable.reason +
           ". Until a setting is chosen again, the cleanup deletes nothing and only devices let in can connect. "
           "What the file held is kept in " +
           utf8_of(unreadable.set_aside.empty() ? unreadable.file : unreadable.set_aside) + ".";
}

void print_addresses(PhoneLinkService& service)
{
    const auto addresses = local_addresses();
    if (addresses.empty()) {
        std::cout << "No network: connect this PC to Wi-Fi or to the phone's hotspot.\n"
                  << "Then open " << service.phone_url("<this PC's address>") << " on the phone." << std::endl;
        return;
    }
    std::cout << "Open this address on the phone, or scan the code:\n";
    for (const auto& address : addresses)
        std::cout << "  " << service.phone_url(dotted_address(address.ipv4)) << "  (" << address.adapter << ")\n";
    // The page's own QR picture shows the same address as the terminal.
    const std::string first = dotted_address(addresses.front().ipv4);
    service.show_address(first);
    const bool terminal = isatty(fileno(stdout)) != 0;
    // While only paired devices may connect, the code carries the pairing token, which is
    // never printed as text.
    std::cout << "\n" << qr_terminal_text(make_qr_matrix(service.qr_url(first)), terminal);
    if (addresses.size() > 1)
        std::cout << "The code shows the first address. If the phone cannot open it, type another." << "\n";
    std::cout << "Press Ctrl+C to stop." << std::endl;
}

// Runs the checks of "Phone can't connect?" once and prints them; 0 when none failed.
int run_doctor(PhoneLinkService& service)
{
    const ListenState listening = service.try_start();
    // Just started: no phone could have come yet, so that check is left out.
    const auto checks = check_connection(gather_connection_facts(service, listening, "", false));
    std::cout << "Why a phone may not connect:\n";
    for (const auto& check : checks) {
        const char* mark = check.outcome == ConnectionCheck::Outcome::passed   ? "  ok    "
                           : check.outcome == ConnectionCheck::Outcome::failed ? "  FAIL  "
                                                                               : "  --    ";
        std::cout << mark << check.name.english() << ": " << check.found.english() << "\n";
        if (check.outcome == ConnectionCheck::Outcome::failed && !check.advice.empty())
            std::cout << "        " << check.advice.english() << "\n";
    }
    const bool passed = all_passed(checks);
    std::cout << (passed ? "Nothing found that keeps phones away." : "Something above may keep phones away.")
              << std::endl;
    service.stop();
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    AppOptions options;
    try {
        options = parse_app_options(platform::utf8_arguments(argc, argv), {NO_TRANSFER_LOG, PRIVATE, DOCTOR, NO_DISK_FLUSH});
    } catch (const std::invalid_argument& e) {
        std::cerr << "tandrel-free-headless: " << e.what() << "\n"
                  << app_usage("tandrel-free-headless", {NO_TRANSFER_LOG, PRIVATE, DOCTOR, NO_DISK_FLUSH}) << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << app_usage("tandrel-free-headless", {NO_TRANSFER_LOG, PRIVATE, DOCTOR, NO_DISK_FLUSH}) << "\n";
        return 0;
    }
    const bool transfer_log = !options.flags.contains(NO_TRANSFER_LOG);
    disk_flush::set_enabled(!options.flags.contains(NO_DISK_FLUSH));
    platform::raise_open_file_limit();
    platform::prepare_console_text();
    platform::announce_running();
    std::unique_ptr<PhoneLinkService> service;
    try {
        service = std::make_unique<PhoneLinkService>(options);
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot create its data folder: " << e.what() << "\n";
        return 1;
    }
    service->report_transfers(transfer_log);
    const DataFolders& folders = service->folders();
    if (options.flags.contains(PRIVATE)) {
        try {
            service->set_access(AccessMode::paired);
        } catch (const std::exception& e) {
            std::cerr << "Cannot save the setting for private mode: " << e.what() << "\n";
            return 1;
        }
    }
    if (options.flags.contains(DOCTOR))
        return run_doctor(*service);
    DeviceAccess& access = service->access();

    net::io_context loop;
    net::signal_set stop_signals(loop, SIGINT, SIGTERM);
    stop_signals.async_wait([&loop](const boost::system::error_code&, int) { loop.stop(); });

    std::cout << APP_DISPLAY_NAME << " v" << APP_VERSION << ", files in " << utf8_of(folders.root()) << "\n";
    bool serving = false;
    bool said_waiting = false;
    std::string printed_code;
    std::optional<Pairing::Clock::time_point> printed_guessing = access.pairing().last_guessing();
    net::steady_timer watch(loop);
    std::function<void()> look = [&] {
        // The settings were read a moment ago (at the start, or by the last cleanup).
        if (const auto unreadable = take_unreadable_settings(folders)) {
            access.set_mode(AccessMode::paired);
            std::cerr << describe_unreadable(*unreadable) << std::endl;
        }
        if (!serving) {
            serving = service->try_start() == ListenState::serving;
            if (serving)
                print_addresses(*service);
            else if (!std::exchange(said_waiting, true))
                std::cout << "Phones cannot connect until port " << service->port()
                          << " is free; trying again every few seconds." << std::endl;
        }
        if (serving && access.mode() == AccessMode::paired) {
            const auto guessing = access.pairing().last_guessing();
            if (guessing != std::exchange(printed_guessing, guessing))
                std::cout << "Someone on the network is guessing the code. It was replaced." << "\n";
            // Drawn anew every 10 minutes and after each use: each new one is printed.
            const std::string code = access.pairing().code(Pairing::Clock::now());
            if (code != std::exchange(printed_code, code))
                std::cout << "Code for a phone that types the address: " << spaced_code(code) << std::endl;
        }
        try {
            cleanup_transfer_files(folders);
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
    TransferEvents& transfers = service->transfer_events();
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
    if (transfer_log)
        log_transfers();
    loop.run();

    std::cout << "Stopping." << std::endl;
    service->stop();
    return 0;
}
