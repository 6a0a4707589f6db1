#!/usr/bin/env bash
# Builds the Windows tree the Windows edition is built against (what KESTROVA_WINDOWS_SDK
# names) from Debian's source packages: Qt's base module 6.4.2 for mingw-w64 with Schannel,
# OpenSSL's libcrypto, libqrencode (static) and nlohmann_json, and packs it as
# OUT_DIR/kestrova-windows-sdk.tar.zst. Needs a deb-src entry for bookworm, root for the
# packages, and about an hour of CPU (Qt takes most of it).
#   scripts/windows/build-sdk.sh [WORK_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(realpath -m "${1:-build-sdk}")
out=$(realpath -m "${2:-$work}")
# The tree's files name their folder, so it is built where it is used.
prefix=/opt/kestrova-windows
jobs=${KESTROVA_BUILD_JOBS:-$(nproc)}
toolchain=$prefix/mingw-w64-x86_64.cmake

scripts/setup.sh
apt-get install -y -qq --no-install-recommends dpkg-dev qt6-base-dev qt6-base-dev-tools
if ! grep -rqs '^\s*\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d; then
  echo "build-sdk: add a deb-src entry for bookworm (the deb entry's URIs, suites, components and key)" >&2
  exit 1
fi
mkdir -p "$work/src" "$prefix" "$out"
(cd "$work/src" && apt-get source -qq qt6-base openssl qrencode)
source_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-*" -print -quit; }

cat >"$toolchain" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_AR           /usr/bin/${TOOLCHAIN_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/${TOOLCHAIN_PREFIX}-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# Debian's dfsg tarball leaves out the tablet (wintab) headers and the bundled SQLite; every
# other third-party library is Qt's own copy, so only Qt's DLLs have to ship.
qtbase=$(source_dir qt6-base)
cmake -S "$qtbase" -B "$work/qtbase" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX=$prefix/qt6 -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=desktop -DINPUT_openssl=no -DFEATURE_schannel=ON -DFEATURE_dbus=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF
cmake --build "$work/qtbase" --parallel "$jobs"
cmake --install "$work/qtbase"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$runtime/libgcc_s_seh-1.dll" "$runtime/libstdc++-6.dll" \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$prefix/qt6/bin/"

openssl=$(source_dir openssl)
(cd "$openssl" &&
  ./Configure mingw64 --cross-compile-prefix=x86_64-w64-mingw32- --prefix=$prefix/deps \
    --libdir=lib --openssldir=$prefix/deps/ssl shared no-tests &&
  make -j"$jobs" && make install_sw)

qrencode=$(source_dir qrencode)
cmake -S "$qrencode" -B "$work/qrencode" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX=$prefix/deps -DCMAKE_BUILD_TYPE=Release \
  -DWITH_TOOLS=NO -DWITHOUT_PNG=YES -DBUILD_SHARED_LIBS=NO
cmake --build "$work/qrencode" --parallel "$jobs"
cmake --install "$work/qrencode"

# nlohmann_json is headers and a CMake configuration, the same for every system.
mkdir -p $prefix/deps/include $prefix/deps/share/cmake
cp -r /usr/include/nlohmann $prefix/deps/include/
cp -r /usr/share/cmake/nlohmann_json $prefix/deps/share/cmake/

find $prefix -iname '*.dll' -o -iname '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded
find $prefix -name '*.a' | xargs x86_64-w64-mingw32-strip -g
tar -C "$(dirname $prefix)" -c "$(basename $prefix)" | zstd -19 -T0 -q -o "$out/kestrova-windows-sdk.tar.zst" -f
echo "$out/kestrova-windows-sdk.tar.zst"
