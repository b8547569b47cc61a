#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QLocale>

#include "core/app_options.h"
#include "core/constants.h"
#include "core/platform/platform.h"
#include "core/store/settings.h"
#include "link/local_address.h"
#include "server/connection_doctor.h"
#include "server/phone_link_service.h"
#include "ui/main_window.h"
#include "ui/post_box.h"
#include "ui/qt_text.h"
#include "ui/desktop/single_instance.h"
#include "ui/desktop/stop_signals.h"
#include "ui/window_language.h"

int main(int argc, char** argv)
{
    AppOptions options;
    try {
        options = parse_app_options(platform::utf8_arguments(argc, argv));
    } catch (const std::invalid_argument& e) {
        std::cerr << "tandrel-free: " << e.what() << "\n" << app_usage("tandrel-free") << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << app_usage("tandrel-free") << "\n";
        return 0;
    }

    // The toolkit is shown no options of the program's.
    static char program_name[] = "tandrel-free";
    int toolkit_argc = 1;
    char* toolkit_argv[] = {program_name, nullptr};
    QApplication toolkit(toolkit_argc, toolkit_argv);

    platform::prepare_windowed_stdio();
    platform::announce_running();
    platform::raise_open_file_limit();

    // A second start for the same user and data folder brings the first window forward instead.
    std::unique_ptr<SingleInstance> instance;
    try {
        const auto data = options.data_root.empty() ? platform::home_folder() : options.data_root;
        instance = std::make_unique<SingleInstance>(SingleInstance::name_for(qt_path_text(data)));
        if (instance->hand_over())
            return 0;
        if (!instance->listen())
            std::cerr << "Another start of " << APP_DISPLAY_NAME << " will open a second window.\n";
    } catch (const std::exception&) {
        // No home folder: making the data folder below says so.
    }

    std::unique_ptr<PhoneLinkService> service;
    try {
        service = std::make_unique<PhoneLinkService>(options);
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot create its data folder: " << e.what() << "\n";
        return 1;
    }
    // Bound before the window shows an address. When another program holds the port, the
    // window says so and tries again.
    service->try_start();

    try {
        const ResourceFolders& resources = service->resources();
        apply_window_language(resources,
                              choose_window_language(QLocale::system().uiLanguages(),
                                                     qt_text(configured_language(load_config(service->folders()))),
                                                     window_languages(resources)));
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " speaks English, as its settings cannot be read: " << e.what() << "\n";
    }

    std::unique_ptr<MainWindow> window;
    try {
        // Asked when the user opens the checks: by then a phone has tried.
        const auto check = [&service](const std::string& address, ListenState listening) {
            return check_connection(gather_connection_facts(*service, listening, address, true));
        };
        PhoneLinkSources link{local_addresses, [&service] { return service->try_start(); }, service->port(),
                              [&service](std::string_view address) { return service->phone_url(address); },
                              [&service](const std::string& address) { service->show_address(address); },
                              &service->access(), [&service](AccessMode mode) { service->set_access(mode); }, check};
        // A start while this copy closes is a new one: it must not hand over to this copy.
        const auto stop = [&service, &instance] {
            instance.reset();
            service->stop();
        };
        window = std::make_unique<MainWindow>(service->folders(), service->resources(), stop, nullptr, std::move(link),
                                              TransferWatch{&service->transfer_events(), nullptr});
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot open its window: " << e.what() << "\n";
        return 1;
    }
    if (instance)
        QObject::connect(instance.get(), &SingleInstance::activation_requested, window.get(),
                         [&window] { window->bring_to_front(); });
    window->show();
    auto stop_signals = std::make_unique<StopSignals>(
        [box = PostBox(window.get()), shown = window.get()] { box.post([shown] { shown->close(); }); });
    const int status = QApplication::exec();
    stop_signals.reset();
    window.reset();
    service.reset();
    return status;
}
