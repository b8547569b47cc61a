# Tests in Node against the program that tandrel_program names (the window, or where there is
# no Qt, as in the sanitizer build, the program without one): the phone page in Debian's
# Chromium (playwright-core), Firefox (puppeteer-core) and WebKit (selenium-webdriver),
# resumable uploads (tus-js-client) and slow clients, installed by the test command.
# Included by CMakeLists.txt beside it.
find_program(NODE node)
if(NOT NODE)
    # Never silently fewer tests: without Node.js the browser tests fail and say why.
    foreach(name browser.phone_page browser.firefox browser.webkit browser.private_chromium browser.private_firefox
                 browser.private_webkit browser.languages_chromium browser.languages_firefox
                 browser.languages_webkit resumable.tus_client attack.slow_clients)
        add_test(NAME ${name} COMMAND sh -c
                 "echo 'Node.js is missing: install nodejs and npm (./scripts/deps.sh does) to run this test'; exit 1")
    endforeach()
else()
    add_test(NAME browser.phone_page COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/browser/phone_page.test.mjs)
    set_tests_properties(browser.phone_page PROPERTIES
        # Without a UTF-8 locale Chromium names a download with a non-ASCII name "download".
        ENVIRONMENT "TANDREL_PROGRAM=${tandrel_program};TANDREL_SCREENSHOT_DIR=${PROJECT_BINARY_DIR};LANG=C.UTF-8"
        # Room for the program built with AddressSanitizer on a busy machine.
        TIMEOUT 180)
    # The same page in Gecko (firefox-esr over WebDriver BiDi) and WebKit (MiniBrowser through
    # WebKitWebDriver, on a virtual screen), each printing its time.
    add_test(NAME browser.firefox COMMAND ${NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/browser/engines.test.mjs)
    add_test(NAME browser.webkit COMMAND xvfb-run -a -s "-screen 0 1280x1024x24"
             ${NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/browser/engines.test.mjs)
    foreach(engine firefox webkit)
        set_tests_properties(browser.${engine} PROPERTIES
            ENVIRONMENT "TANDREL_ENGINE=${engine};TANDREL_PROGRAM=${tandrel_program};LANG=C.UTF-8"
            TIMEOUT 300)
    endforeach()
    # In each engine, against the program without a window: private mode (started with
    # --private), and the page in every language in Chromium, in a long-worded and the
    # right-to-left one in Firefox and WebKit.
    foreach(engine chromium firefox webkit)
        if(engine STREQUAL "webkit")
            set(display xvfb-run -a -s "-screen 0 1280x1024x24")
        else()
            set(display "")
        endif()
        foreach(scenario private_mode languages)
            string(REPLACE "_mode" "" name ${scenario})
            add_test(NAME browser.${name}_${engine}
                     COMMAND ${display} ${NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/browser/${scenario}.test.mjs)
            set_tests_properties(browser.${name}_${engine} PROPERTIES
                ENVIRONMENT "TANDREL_ENGINE=${engine};TANDREL_HEADLESS=$<TARGET_FILE:tandrel-free-headless>;LANG=C.UTF-8"
                TIMEOUT 180)
        endforeach()
    endforeach()
    # Resumable uploads from the real tus-js-client (npm), against the program.
    add_test(NAME resumable.tus_client COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/resumable/tus_client.test.mjs)
    set_tests_properties(resumable.tus_client PROPERTIES
        ENVIRONMENT "TANDREL_PROGRAM=${tandrel_program}" TIMEOUT 120)
    # Slow clients (slowhttptest and 50 loopback addresses) against the program, while a phone
    # probes it and moves files.
    add_test(NAME attack.slow_clients COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/attack/slow_clients.test.mjs)
    set_tests_properties(attack.slow_clients PROPERTIES
        # It measures how fast a phone is answered under attack, so it has the machine to itself.
        ENVIRONMENT "TANDREL_PROGRAM=${tandrel_program}" RUN_SERIAL TRUE TIMEOUT 300)
endif()
