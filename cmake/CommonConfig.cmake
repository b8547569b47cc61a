# Build settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Release builds (the Windows program) at -O1. The program waits on disks and networks, and
# its heavy lifting is built apart (zlib, Qt, the system's hashing and picture decoding), so a
# higher level gains it nothing measurable, while CMake's -O3 takes half as long again to build
# and makes larger code.
string(REPLACE "-O3" "-O1" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

add_library(tandrel_common INTERFACE)
if(MSVC)
    target_compile_options(tandrel_common INTERFACE /W4 /utf-8 /permissive-)
else()
    target_compile_options(tandrel_common INTERFACE -Wall -Wextra -Wpedantic)
    # Line tables are enough to name each frame of a crash's stack; full debug information
    # takes a quarter of the time to build.
    target_compile_options(tandrel_common INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)
    # Built in unity, each source file counts as a header to g++, which then warns of every
    # test fixture and private type in an unnamed namespace as if it leaked.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(tandrel_common INTERFACE -Wno-subobject-linkage)
    endif()
endif()
if(WIN32)
    # The socket headers clash with min/max and the full windows.h otherwise.
    target_compile_definitions(tandrel_common INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 UNICODE _UNICODE)
    enable_language(RC)
endif()

# Gives a program the application manifest on Windows, which lets its paths pass 260
# characters; nothing elsewhere.
function(tandrel_windows_manifest target)
    if(WIN32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/manifest.rc)
    endif()
endfunction()

# Sanitizer builds, each in a build folder of its own: "address" (AddressSanitizer with
# UndefinedBehaviorSanitizer) or "thread" (ThreadSanitizer). Every target is built with it,
# lightly optimised: quick to build, and fast enough to run the whole suite.
set(TANDREL_SANITIZE "" CACHE STRING "Build with a sanitizer: address or thread (empty for none)")
if(TANDREL_SANITIZE STREQUAL "address")
    set(tandrel_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(TANDREL_SANITIZE STREQUAL "thread")
    # Asio's fences are not instrumented; the race detector still sees its locks and atomics.
    set(tandrel_sanitizer_flags -fsanitize=thread -Wno-tsan)
elseif(NOT TANDREL_SANITIZE STREQUAL "")
    message(FATAL_ERROR "TANDREL_SANITIZE must be address, thread or empty, got '${TANDREL_SANITIZE}'")
endif()
if(tandrel_sanitizer_flags)
    # Line tables name each frame of a finding's stack; full debug information would double
    # the time to build.
    add_compile_options(${tandrel_sanitizer_flags} -O1 -g1 -fno-omit-frame-pointer)
    add_link_options(${tandrel_sanitizer_flags})
endif()
