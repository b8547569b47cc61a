// Makes the thumbnail of each picture named, as the server does (one thread), and prints the
// seconds each took, one a line. The first picture is made once beforehand and not counted:
// libvips starts up then, once for the life of the program.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/pictures/picture_thumbnail.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PICTURE...\n", argv[0]);
        return 2;
    }
    if (!make_thumbnail(argv[1])) {
        std::fprintf(stderr, "no thumbnail of %s\n", argv[1]);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto made = make_thumbnail(argv[i]);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!made)
            return 1;
        std::printf("%.6f\n", took.count());
    }
    return 0;
}
