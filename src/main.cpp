#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include <QApplication>

#include "core/constants.h"
#include "core/data_folders.h"
#include "core/incoming.h"
#include "core/platform.h"
#include "core/resource_folders.h"
#include "link/local_address.h"
#include "server/background_server.h"
#include "server/router.h"
#include "server/routes.h"
#include "core/transfer_events.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/single_instance.h"

namespace {

// The folders of the user who runs the program, created when missing; nullopt (with the
// reason on standard error) when there is no data folder to work in.
std::optional<std::pair<DataFolders, ResourceFolders>> prepare_folders()
{
    try {
        DataFolders folders = DataFolders::of_home(platform::home_folder());
        ResourceFolders resources = ResourceFolders::beside_executable();
        folders.create();
        remove_stale_incoming_files(folders);
        return std::pair{std::move(folders), std::move(resources)};
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot create its data folder: " << e.what() << "\n";
        return std::nullopt;
    }
}

}  // namespace

int main()
{
    // The program takes no options, and the toolkit is not shown any either.
    static char program_name[] = "tandrel-free";
    int toolkit_argc = 1;
    char* toolkit_argv[] = {program_name, nullptr};
    QApplication toolkit(toolkit_argc, toolkit_argv);

    platform::prepare_windowed_stdio();
    platform::raise_open_file_limit();

    // A second start for the same user brings the first window forward instead.
    std::unique_ptr<SingleInstance> instance;
    try {
        instance = std::make_unique<SingleInstance>(SingleInstance::name_for(qt_path_text(platform::home_folder())));
        if (instance->hand_over())
            return 0;
        if (!instance->listen())
            std::cerr << "Another start of " << APP_DISPLAY_NAME << " will open a second window.\n";
    } catch (const std::exception&) {
        // No home folder: preparing the folders below says so.
    }

    const auto prepared = prepare_folders();
    if (!prepared)
        return 1;
    const auto& [folders, resources] = *prepared;

    // Never destroyed: the process ends from the window's close handler with the server running.
    auto* router = new Router();
    register_routes(*router, folders, resources);
    auto* transfers = new TransferEvents();
    router->report_transfers_to(transfers);
    auto* server = new BackgroundServer(*router, "0.0.0.0", APP_PORT);
    // Bound before the window shows an address. When another program holds the port, the
    // window says so and tries again.
    server->try_start();

    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(folders, resources, [server] { server->request_stop(); }, nullptr,
                                              PhoneLinkSources{local_addresses, [server] { return server->try_start(); }},
                                              TransferWatch{transfers, nullptr});
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot open its window: " << e.what() << "\n";
        return 1;
    }
    if (instance)
        QObject::connect(instance.get(), &SingleInstance::activation_requested, window.get(),
                         [&window] { window->bring_to_front(); });
    window->show();
    return QApplication::exec();
}
