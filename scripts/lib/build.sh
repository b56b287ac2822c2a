# shellcheck shell=bash
# Setting up the cross-compiler and libpng, and building with them.

# Asks the machine's own package sources for libpng's source, through lists that are kept in the
# build folder, so that the system's apt configuration stays as it is.
download_libpng() {
  local apt=$BUILD/apt file
  rm -rf "$apt"
  mkdir -p "$apt/sources" "$apt/lists/partial" "$BUILD/downloads"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $file ]] || continue
    sed -E '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" \
      >"$apt/sources/${file##*/}"
  done
  local options=(-o "Dir::Etc::SourceParts=$apt/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  # A third party's archive may have no sources; only Debian's has to answer.
  apt-get "${options[@]}" update || true
  (cd "$apt" && apt-get "${options[@]}" source --download-only --tar-only libpng1.6) &&
    mv "$apt"/libpng1.6_*.orig.tar.gz "$BUILD/downloads/" &&
    rm -rf "$apt"
}

# build TARGET...
build() {
  need_packages g++-mingw-w64-i686-win32 libz-mingw-w64-dev cmake ninja-build dpkg-dev doctest-dev
  compgen -G "$BUILD/downloads/libpng1.6_*.orig.tar.gz" >/dev/null ||
    quietly "Downloading the libpng source" download_libpng
  [[ -f $BUILD/build.ninja ]] || quietly "Configuring" cmake -S "$ROOT" --preset mingw
  say "Building $*"
  cmake --build "$BUILD" --target "$@" >&2 || die "the build failed"
}
