# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix threads (std::thread and
# std::mutex need them) and the runtime linked in, so the programs run without its DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TANDREL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TANDREL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TANDREL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TANDREL_MINGW_TRIPLET}-windres)

# Libraries and packages come from the mingw sysroot, the folder the cross-built dependencies
# are installed in and Qt for Windows (TANDREL_WINDOWS_QT, when built), never from the build
# machine's own /usr. try_compile projects see them too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TANDREL_WINDOWS_DEPS TANDREL_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH /usr/${TANDREL_MINGW_TRIPLET} ${TANDREL_WINDOWS_DEPS} ${TANDREL_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Tests run under Wine, found through this emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/run_in_wine.sh)
