# Build settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_library(tandrel_common INTERFACE)
if(MSVC)
    target_compile_options(tandrel_common INTERFACE /W4 /utf-8 /permissive-)
else()
    target_compile_options(tandrel_common INTERFACE -Wall -Wextra -Wpedantic)
endif()
if(WIN32)
    # The socket headers clash with min/max and the full windows.h otherwise.
    target_compile_definitions(tandrel_common INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 UNICODE _UNICODE)
endif()
