// Sharing a large file from the window, as a drop does, against cp on the same disk: the time
// of each, and the longest gap between ticks of a 10 ms timer on the window's thread while the
// window's copy runs. The copy is flushed to the disk before it is shown, so cp is timed twice:
// alone, and followed by a sync of its copy, which is the same work.
//
// Usage: share_copy [--mib N] [--runs N] [--folder DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <QApplication>

#include "core/data_folders.h"
#include "support/loop_gaps.h"
#include "ui/models/folder_jobs.h"

namespace fs = std::filesystem;

namespace {

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double run_command(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return seconds_since(start);
}

struct Share {
    double seconds = 0;
    double longest_gap_ms = 0;
};

// Shares `source` as a drop on the window does, with the event loop ticking meanwhile.
Share share(FolderJobs& jobs, const fs::path& source)
{
    LoopGaps gaps(10);
    const auto connection = QObject::connect(&jobs, &FolderJobs::idle, [] { QCoreApplication::exit(0); });
    gaps.start();
    const auto start = std::chrono::steady_clock::now();
    jobs.share({source});
    QApplication::exec();
    const double seconds = seconds_since(start);
    gaps.stop();
    QObject::disconnect(connection);
    return Share{seconds, gaps.longest_ms()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    std::uintmax_t mib = 2048;
    int runs = 3;
    fs::path folder = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--mib")
            mib = std::stoull(argv[i + 1]);
        else if (option == "--runs")
            runs = std::stoi(argv[i + 1]);
        else if (option == "--folder")
            folder = argv[i + 1];
    }
    QApplication app(argc, argv);
    const fs::path root = folder / ("tandrel-share-bench-" + std::to_string(QCoreApplication::applicationPid()));
    const DataFolders folders(root / "data");
    folders.create();
    const fs::path source = root / "movie.mov";
    {
        // Bytes that no file system can shrink or share.
        std::vector<char> piece(8 << 20);
        std::mt19937_64 random(42);
        for (auto& byte : piece)
            byte = static_cast<char>(random());
        std::ofstream out(source, std::ios::binary);
        for (std::uintmax_t written = 0; written < mib << 20; written += piece.size())
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    const fs::path cp_target = root / "cp copy.mov";
    const std::string quoted_source = "'" + source.string() + "'";
    const std::string quoted_target = "'" + cp_target.string() + "'";

    FolderJobs jobs(folders);
    std::vector<double> cp_alone, cp_synced, shared, gaps;
    for (int run = 0; run < runs; ++run) {
        cp_alone.push_back(run_command("cp " + quoted_source + " " + quoted_target));
        fs::remove(cp_target);
        cp_synced.push_back(run_command("cp " + quoted_source + " " + quoted_target + " && sync " + quoted_target));
        fs::remove(cp_target);
        const Share one = share(jobs, source);
        shared.push_back(one.seconds);
        gaps.push_back(one.longest_gap_ms);
        fs::remove(folders.shared() / "movie.mov");
    }
    fs::remove_all(root);

    const double cp_median = median(cp_synced);
    const double share_median = median(shared);
    const double longest_gap = *std::max_element(gaps.begin(), gaps.end());
    std::printf("Sharing a %ju MiB file on the disk of %s, median of %d runs\n", mib, folder.c_str(), runs);
    std::printf("  %-44s %9s %9s\n", "", "seconds", "MB/s");
    const auto row = [&](const char* what, double seconds) {
        std::printf("  %-44s %9.2f %9.0f\n", what, seconds, double(mib << 20) / 1e6 / seconds);
    };
    row("cp", median(cp_alone));
    row("cp, then sync of its copy (the same work)", cp_median);
    row("the window's share (copy, flush, publish)", share_median);
    std::printf("  ratio share / (cp + sync): %.2f (goal at most 1.10: %s)\n", share_median / cp_median,
                share_median <= 1.10 * cp_median ? "met" : "not met");
    std::printf("  longest gap of the window's 10 ms timer meanwhile: %.1f ms (goal at most 50 ms: %s)\n", longest_gap,
                longest_gap <= 50 ? "met" : "not met");
    return 0;
}
