# What `cmake --install` puts where on Linux, and the Debian package CPack makes of it:
# `cpack -G DEB` in the build folder gives tandrel-free_<version>_<arch>.deb.

# The programs find their templates and images beside themselves, so they live in lib/ with
# them and bin/ holds links to them.
install(TARGETS tandrel-free tandrel-free-headless RUNTIME DESTINATION lib/tandrel-free)
install(DIRECTORY templates img DESTINATION lib/tandrel-free)
install(DIRECTORY translations/page DESTINATION lib/tandrel-free/translations)
install(DIRECTORY ${PROJECT_BINARY_DIR}/translations/window DESTINATION lib/tandrel-free/translations
        FILES_MATCHING PATTERN "*.qm")

if(UNIX AND NOT APPLE)
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
        foreach(program tandrel-free tandrel-free-headless)
            file(CREATE_LINK ../lib/tandrel-free/\${program}
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" SYMBOLIC)
        endforeach()")

    # The menu entry, its icon at the sizes desktops look for, and the software centres' metadata.
    install(FILES packaging/tandrel-free.desktop DESTINATION share/applications)
    foreach(size 16 32 48 128 256)
        install(FILES packaging/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
                RENAME tandrel-free.png)
    endforeach()
    install(FILES packaging/icons/tandrel-free.svg DESTINATION share/icons/hicolor/scalable/apps)

    # The AppStream id is the maker's host name turned round: tandrel.example gives example.tandrel.
    string(REPLACE "." ";" host_parts "${TANDREL_MAKER_HOST}")
    list(REVERSE host_parts)
    list(JOIN host_parts "." TANDREL_APPSTREAM_ID)
    set(TANDREL_APPSTREAM_ID "${TANDREL_APPSTREAM_ID}.TandrelFree")
    set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${TANDREL_APPSTREAM_ID}.metainfo.xml)
    configure_file(packaging/tandrel-free.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION share/metainfo)

    # Debian wants the changelog compressed, and reproducibly so (-n: no name, no time).
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
                       COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${changelog}
                       DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
    add_custom_target(tandrel_changelog ALL DEPENDS ${changelog})
    install(FILES packaging/copyright ${changelog} DESTINATION share/doc/tandrel-free)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrel-free)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Tandrel Free developers <packages@${TANDREL_MAKER_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "move files between a PC and a phone on the same network")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TANDREL_MAKER_HOST}/app/")
# CPack puts the summary first and indents these lines itself; an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tandrel Free moves files between this PC and a phone or tablet on the same
Wi-Fi, with nothing to install on the phone: the phone's browser opens a
page served by the program, found through the QR code in its window.

Uploads from the phone resume after a lost connection, files dropped on the
window are offered to the phone, texts and links go both ways, and files are
removed after a period of your choice.")
# The libraries it needs are read from the program itself, never listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font stands in for Segoe UI; without it, Qt picks another.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-open-sans)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
