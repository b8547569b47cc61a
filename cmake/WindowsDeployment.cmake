# What `cmake --install` puts where on Windows: one folder that holds the programs, the Qt
# libraries and plugins they load, the compiler's runtime and the read-only resources, in the
# layout windeployqt makes. The installer and the portable zip are made from that folder.

install(TARGETS tandrel-free tandrel-free-headless RUNTIME DESTINATION .)
install(DIRECTORY templates img DESTINATION .)
install(DIRECTORY translations/page DESTINATION translations)
install(DIRECTORY ${PROJECT_BINARY_DIR}/translations/window DESTINATION translations
        FILES_MATCHING PATTERN "*.qm")

# Qt's libraries, beside the program, where Windows looks first.
foreach(module Core Gui Widgets Network)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()

# The plugins Qt loads from the folders beside the program: the window system, the style that
# draws like Windows, the TLS backend that checks certificates against Windows' own store for
# the update check, and the ICO reader for the window's icon.
foreach(plugin IN ITEMS platforms/QWindowsIntegrationPlugin styles/QWindowsVistaStylePlugin
                        tls/QSchannelBackendPlugin imageformats/QICOPlugin)
    string(REGEX MATCH "^[^/]+" folder ${plugin})
    string(REGEX REPLACE "^[^/]+/" "" target ${plugin})
    install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${folder})
endforeach()

# The runtime of the compiler Qt was built with: its C++ library, its unwinder and its threads.
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Qt's own texts (standard dialogs and buttons) in the window's languages, from Debian's
# qt6-translations-l10n; the window looks for them beside its own.
set(TANDREL_QT_TRANSLATIONS /usr/share/qt6/translations)
file(GLOB window_ts ${PROJECT_SOURCE_DIR}/translations/window/tandrel_*.ts)
foreach(ts IN LISTS window_ts)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^tandrel_" "" tag ${name})
    set(qm ${TANDREL_QT_TRANSLATIONS}/qtbase_${tag}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "Qt's own translation ${qm} is missing: install qt6-translations-l10n")
    endif()
    install(FILES ${qm} DESTINATION translations/window)
endforeach()

# Line tables and symbols are of no use on a user's PC: stripped, the folder is a third of the size.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
