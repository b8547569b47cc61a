// How long the window's event loop stalls while its lists are kept up to date, with 10,000
// files in each transfer folder and, as a phone would, a file arriving every second: the
// longest gap between ticks of a 5 ms timer over a run, with the listing done by the window's
// worker (as the program does) and, for comparison, the same listing done on the window's own
// thread every 3 s.
//
// Usage: window_stall [--seconds N] [--files N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "core/data_folders.h"
#include "core/transfer/folder_snapshot.h"
#include "core/resource_folders.h"
#include "core/store/settings.h"
#include "support/loop_gaps.h"
#include "ui/models/folder_jobs.h"
#include "ui/main_window.h"

namespace fs = std::filesystem;

namespace {

struct Gaps {
    double longest_ms = 0;
    double p99_ms = 0;
    int ticks = 0;
};

// Runs the event loop for `seconds`, ticking every 5 ms, and measures the gaps between ticks.
Gaps measure_gaps(int seconds)
{
    LoopGaps gaps(5);
    gaps.start();
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    gaps.stop();
    return Gaps{gaps.longest_ms(), gaps.percentile_ms(99), gaps.ticks()};
}

void fill(const fs::path& folder, int files)
{
    for (int i = 0; i < files; ++i)
        std::ofstream(folder / ("photo " + std::to_string(i) + ".jpg")) << "x";
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 30;
    int files = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds")
            seconds = std::stoi(argv[i + 1]);
        else if (option == "--files")
            files = std::stoi(argv[i + 1]);
    }
    QApplication app(argc, argv);
    const fs::path root = fs::temp_directory_path() / ("tandrel-window-stall-" + std::to_string(QCoreApplication::applicationPid()));
    const DataFolders folders(root / "data");
    folders.create();
    // Nothing expires during the run.
    save_config(folders, Settings{{"auto_cleanup", "never"}});
    fill(folders.received(), files);
    fill(folders.shared(), files);
    const ResourceFolders resources = ResourceFolders::in(TANDREL_SOURCE_DIR);
    // A file arrives every second, as from a phone, and an old one goes, as by the cleanup.
    std::atomic<bool> done = false;
    std::thread phone([&] {
        for (int i = 0; !done; ++i) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::ofstream(folders.received() / ("arrived " + std::to_string(i) + ".jpg")) << "x";
            std::error_code ignored;
            fs::remove(folders.shared() / ("photo " + std::to_string(i) + ".jpg"), ignored);
        }
    });

    Gaps worker;
    Gaps window_thread;
    double one_listing_ms = 0;
    {
        MainWindow window(folders, resources, [] {});
        window.show();
        // From the first listing on: opening the window is not what is measured.
        while (window.folder_jobs().busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        worker = measure_gaps(seconds);
    }
    {
        // The listing as it was done before: on the window's thread, 3 s after the last ended.
        QTimer list;
        list.setSingleShot(true);
        list.setInterval(3000);
        QObject::connect(&list, &QTimer::timeout, [&] {
            QElapsedTimer took;
            took.start();
            const FolderSnapshot snapshot = take_folder_snapshot(folders);
            one_listing_ms = std::max(one_listing_ms, double(took.nsecsElapsed()) / 1e6);
            list.start();
        });
        list.start();
        window_thread = measure_gaps(seconds);
    }
    done = true;
    phone.join();
    fs::remove_all(root);

    std::printf("Window event loop, %d files in each folder, one arriving a second, %d s, a 5 ms timer\n", files,
                seconds);
    std::printf("  %-34s %12s %12s %8s\n", "listing done", "longest gap", "99th gap", "ticks");
    std::printf("  %-34s %9.1f ms %9.1f ms %8d\n", "by the worker (this program)", worker.longest_ms, worker.p99_ms,
                worker.ticks);
    std::printf("  %-34s %9.1f ms %9.1f ms %8d\n", "on the window's thread (before)", window_thread.longest_ms,
                window_thread.p99_ms, window_thread.ticks);
    std::printf("  one listing of both folders took up to %.1f ms\n", one_listing_ms);
    std::printf("  goal: no gap of 16 ms or more with the worker: %s\n", worker.longest_ms < 16 ? "met" : "not met");
    return 0;
}
