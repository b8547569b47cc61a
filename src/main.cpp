#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <QApplication>

#include "core/constants.h"
#include "core/data_folders.h"
#include "core/incoming.h"
#include "core/platform.h"
#include "core/resource_folders.h"
#include "server/http_server.h"
#include "server/router.h"
#include "server/routes.h"
#include "ui/main_window.h"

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

    const auto prepared = prepare_folders();
    if (!prepared)
        return 1;
    const auto& [folders, resources] = *prepared;

    // Never destroyed: the process ends from the window's close handler with both running.
    auto* router = new Router();
    register_routes(*router, folders, resources);
    auto* server = new HttpServer(*router, "0.0.0.0", APP_PORT);
    // Bound before the window shows its address. A program already holding the port does
    // not stop this one: the window still opens.
    try {
        server->listen();
        std::thread([server] { server->serve(); }).detach();
    } catch (const std::exception& e) {
        std::cerr << "The HTTP server cannot listen: " << e.what() << "\n";
    }

    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(folders, resources, [server] { server->request_stop(); });
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot open its window: " << e.what() << "\n";
        return 1;
    }
    window->show();
    return QApplication::exec();
}
