# The header-only libraries for a cross build for Windows, from the include folder that
# scripts/windows_deps.sh lays out (Debian's packages describe them for Linux only), and
# Boost.URL's compiled part, built from its sources.
find_path(TANDREL_WINDOWS_INCLUDE boost/version.hpp REQUIRED)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TANDREL_WINDOWS_INCLUDE})

add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${TANDREL_WINDOWS_INCLUDE})
target_compile_definitions(Boost::headers INTERFACE BOOST_ALL_NO_LIB)
target_link_libraries(Boost::headers INTERFACE ws2_32 mswsock)

add_library(tandrel_boost_url STATIC ${CMAKE_CURRENT_LIST_DIR}/boost_url.cpp)
target_link_libraries(tandrel_boost_url PUBLIC Boost::headers)
add_library(Boost::url ALIAS tandrel_boost_url)
