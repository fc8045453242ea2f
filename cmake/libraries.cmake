find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(TBB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Recast and Detour come with neither a CMake package nor a pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE)
target_include_directories(Recast SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(library Recast Detour DetourCrowd)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${library}_LIBRARY})
endforeach()

find_path(ROBOTO_FOLDER Roboto-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF truetype/roboto google-roboto TTF)
