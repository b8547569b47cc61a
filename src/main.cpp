#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>

#include <QApplication>

#include "core/constants.h"
#include "core/incoming.h"
#include "core/paths.h"
#include "core/platform.h"
#include "server/http_server.h"
#include "server/routes.h"
#include "ui/drop_app.h"
#include "ui/facilities.h"

namespace {

Router app;

int run_main()
{
    platform::prepare_windowed_stdio();
    platform::raise_open_file_limit();

    // Never destroyed: the process ends from the window's close handler with it still running.
    auto* server = new HttpServer(app, "0.0.0.0", APP_PORT);
    std::thread(run_server, std::ref(*server)).detach();

    // The only ordering between the two: give the server a moment to bind first.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));

    std::unique_ptr<DropApp> window;
    try {
        window = std::make_unique<DropApp>(*server);
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot open its window: " << e.what() << "\n";
        return 1;
    }
    window->show();
    return QApplication::exec();
}

}  // namespace

int main()
{
    // The program takes no options, and the toolkit is not shown any either.
    static char program_name[] = "tandrel-free";
    int toolkit_argc = 1;
    char* toolkit_argv[] = {program_name, nullptr};
    QApplication toolkit(toolkit_argc, toolkit_argv);

    look_for_image_facility();
    look_for_drag_and_drop();

    try {
        fix_paths();
        create_data_folders();
        remove_stale_incoming_files();
    } catch (const std::exception& e) {
        std::cerr << APP_DISPLAY_NAME << " cannot create its data folder: " << e.what() << "\n";
        return 1;
    }

    register_routes(app);
    return run_main();
}
