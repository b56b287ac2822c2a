# The target libpng: static, with zlib beneath it. Debian has zlib for MinGW but no libpng, so
# that is built from the source tarball which scripts/build downloads.
include(ExternalProject)

file(GLOB png_tarball "${CMAKE_BINARY_DIR}/downloads/libpng1.6_*.orig.tar.gz")
if(NOT png_tarball)
  message(FATAL_ERROR "The libpng source is missing; scripts/build downloads it.")
endif()

# By its file name, or the linker would take the import library of zlib1.dll.
find_library(ZLIB_STATIC_LIBRARY libz.a REQUIRED)

set(png_prefix "${CMAKE_BINARY_DIR}/libpng")
ExternalProject_Add(libpng_build
  URL "${png_tarball}"
  URL_HASH SHA256=a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441
  PREFIX "${png_prefix}"
  CMAKE_ARGS
    "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
    "-DCMAKE_INSTALL_PREFIX=${png_prefix}"
    -DCMAKE_INSTALL_LIBDIR=lib
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
  BUILD_BYPRODUCTS "${png_prefix}/lib/libpng16.a"
  LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

add_library(libpng INTERFACE)
add_dependencies(libpng libpng_build)
target_include_directories(libpng SYSTEM INTERFACE "${png_prefix}/include")
target_link_libraries(libpng INTERFACE "${png_prefix}/lib/libpng16.a" "${ZLIB_STATIC_LIBRARY}")
