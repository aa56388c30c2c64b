# Every library the engine layer uses, gathered into one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(pugixml REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)
find_package(harfbuzz REQUIRED CONFIG)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd)
find_library(DETOUR_TILECACHE_LIBRARY DetourTileCache)

add_library(holdout_deps INTERFACE)
target_include_directories(holdout_deps INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(holdout_deps INTERFACE
  SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::EPOXY PkgConfig::STB PkgConfig::BULLET
  SQLite::SQLite3 CURL::libcurl nlohmann_json::nlohmann_json pugixml::pugixml
  Freetype::Freetype harfbuzz::harfbuzz ZLIB::ZLIB
  ${RECAST_LIBRARY} ${DETOUR_LIBRARY} Threads::Threads)
if(DETOUR_CROWD_LIBRARY)
  target_link_libraries(holdout_deps INTERFACE ${DETOUR_CROWD_LIBRARY})
endif()
if(DETOUR_TILECACHE_LIBRARY)
  target_link_libraries(holdout_deps INTERFACE ${DETOUR_TILECACHE_LIBRARY})
endif()
