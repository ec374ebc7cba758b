# Every library comes from the system; scripts/packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

# Makes the target PkgConfig::<name>.
macro(lumenfold_system_library name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
endmacro()

lumenfold_system_library(crypto libcrypto)
lumenfold_system_library(curl libcurl)
lumenfold_system_library(ebur128 libebur128)
lumenfold_system_library(epoxy epoxy)
lumenfold_system_library(freetype freetype2)
lumenfold_system_library(httplib cpp-httplib)
lumenfold_system_library(kissfft kissfft-float)
lumenfold_system_library(lua lua5.4-c++)
lumenfold_system_library(png libpng)
lumenfold_system_library(pugixml pugixml)
lumenfold_system_library(rsvg librsvg-2.0)
lumenfold_system_library(sdl sdl2)
lumenfold_system_library(vorbisenc vorbisenc vorbis ogg)
lumenfold_system_library(vorbisfile vorbisfile)

# An outline font for the tests; the game ships none.
find_file(LUMENFOLD_TEST_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
