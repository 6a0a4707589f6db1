#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows tree the Windows edition is built against (what KESTROVA_WINDOWS_SDK
# names) from Debian's source packages: Qt's base module 6.4.2 for mingw-w64 with Schannel,
# OpenSSL's libcrypto, libqrencode (static) and nlohmann_json. The tree lands in
# WORK_DIR/stage/opt/kestrova-windows, packed as OUT_DIR/kestrova-windows-sdk.tar.zst.
#   scripts/windows/build-sdk.sh [WORK_DIR] [OUT_DIR]     (default build-sdk, then WORK_DIR)
# A step whose result is there is skipped, so a run that stopped resumes; remove WORK_DIR to
# start afresh. KESTROVA_BUILD_JOBS bounds the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(realpath -m "${1:-build-sdk}")
out=$(realpath -m "${2:-$work}")
jobs=${KESTROVA_BUILD_JOBS:-$(nproc)}
# The tree's files name the folder they are used from (the toolchain file that Qt's chain-loads,
# OpenSSL's configuration folder, the pkg-config files), so everything is built for that folder
# and installed below the stage instead.
prefix=/opt/kestrova-windows
stage=$work/stage
tree=$stage$prefix
sources=$work/src

say() { echo "build-sdk: $*" >&2; }
fail() {
  say "$*"
  exit 1
}
done_step() { [[ -f $work/done/$1 ]]; }
mark_done() { mkdir -p "$work/done" && touch "$work/done/$1"; }
strip_below() {
  find "$1" \( -iname '*.dll' -o -iname '*.exe' \) -print0 |
    xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
  find "$1" -name '*.a' -print0 | xargs -0 x86_64-w64-mingw32-strip -g
}

scripts/setup.sh >&2 || fail "installing the packages failed (scripts/setup.sh)"
mkdir -p "$work" "$out" "$sources"

# apt works on a private source list made from the system's bookworm entries, so the machine's
# own configuration is left as it is and no deb-src entry has to be added to it.
apt=$work/apt
apt_get() {
  TMPDIR=$apt/tmp apt-get -o Dir::Etc::SourceList=/dev/null \
    -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists" \
    -o Dir::Cache="$apt/cache" "$@"
}
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
# apt verifies and downloads as the user _apt, which must be able to write these two.
install -d -m 1777 "$apt/tmp" "$apt/downloads"
if ! compgen -G "$apt/lists/*_Sources*" >/dev/null; then
  one_line=() deb822=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] && one_line+=("$file")
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] && deb822+=("$file")
  done
  awk '$1 == "deb" && $0 ~ /bookworm/ { $1 = "deb-src"; print }' \
    /dev/null "${one_line[@]}" >"$apt/sources.list.d/bookworm-src.list"
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:[^\n]*bookworm/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
       }' /dev/null "${deb822[@]}" >"$apt/sources.list.d/bookworm-src.sources"
  [[ -s $apt/sources.list.d/bookworm-src.list || -s $apt/sources.list.d/bookworm-src.sources ]] ||
    fail "apt has no bookworm entry in /etc/apt/sources.list{,.d} to take the source entries from"
  say "reading the source index of apt's configured mirror"
  apt_get update -qq ||
    fail "apt-get update of the source entries failed (see above; they are in $apt/sources.list.d)"
  compgen -G "$apt/lists/*_Sources*" >/dev/null ||
    fail "the mirror serves no source index (Sources) for bookworm"
fi

# Debian's mirror here serves the upstream archive of every package but, for some, not Debian's
# own changes (a 404), so apt-get's status alone says nothing; what is needed is checked instead.
upstream() { compgen -G "$apt/downloads/${1}_*.orig.tar.*" | grep -v '\.asc$' | head -n1; }
fetch() {
  local package=$1 log
  upstream "$package" >/dev/null && return
  say "downloading the source of $package"
  log=$(cd "$apt/downloads" && apt_get source --download-only -qq "$package" 2>&1) || true
  upstream "$package" >/dev/null || fail "apt-get source $package fetched no upstream archive: $log"
}
for package in qt6-base openssl qrencode; do fetch "$package"; done

# Unpacked beside, then moved, so a folder that is there is complete.
unpack() {
  local name=$1
  shift
  [[ -d $sources/$name ]] && return
  say "unpacking $name"
  rm -rf "$sources/$name.partial"
  "$@" "$sources/$name.partial" >"$work/unpack-$name.log" 2>&1 ||
    fail "unpacking $name failed: see $work/unpack-$name.log"
  mv "$sources/$name.partial" "$sources/$name"
}
untar() { mkdir -p "$2" && tar -C "$2" --strip-components=1 -xf "$1"; }
qt_dsc=$(compgen -G "$apt/downloads/qt6-base_*.dsc" | head -n1) ||
  fail "the mirror serves no Debian source description (.dsc) for qt6-base"
# Qt is built with Debian's changes applied (dpkg-source checks every file against the .dsc).
unpack qt6-base dpkg-source --no-copy -q -x "$qt_dsc"
# OpenSSL and libqrencode are built as their authors release them.
unpack openssl untar "$(upstream openssl)"
unpack qrencode untar "$(upstream qrencode)"

# The host tools (moc, rcc, ...) come from Debian's packages and must be the very same version.
qt_version=$(sed -n 's/^Version: \([0-9.]*\).*/\1/p' "$qt_dsc")
host_version=$(/usr/lib/qt6/libexec/moc -v 2>/dev/null | awk '{ print $2 }') || true
[[ $host_version == "$qt_version" ]] ||
  fail "the host's Qt tools are ${host_version:-missing} but the source is Qt $qt_version: install qt6-base-dev-tools $qt_version"

toolchain=$tree/mingw-w64-x86_64.cmake
mkdir -p "$tree"
cat >"$work/toolchain.cmake" <<'TOOLCHAIN'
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
# Written into the tree only when it changes, so that neither the builds below are configured
# again nor the tree packed again for nothing.
cmp -s "$work/toolchain.cmake" "$toolchain" || cp "$work/toolchain.cmake" "$toolchain"

# The short builds go first, so that a failure in them shows before Qt's hour.
if ! done_step openssl; then
  say "building OpenSSL"
  mkdir -p "$work/openssl"
  (cd "$work/openssl" &&
    { [[ -f Makefile ]] || "$sources/openssl/Configure" mingw64 \
      --cross-compile-prefix=x86_64-w64-mingw32- --prefix=$prefix/deps --libdir=lib \
      --openssldir=$prefix/deps/ssl shared no-tests; } &&
    make -j"$jobs" && make install_sw DESTDIR="$stage") >"$work/openssl.log" 2>&1 ||
    fail "building OpenSSL failed: see the end of $work/openssl.log"
  strip_below "$tree/deps"
  mark_done openssl
fi

if ! done_step qrencode; then
  say "building libqrencode"
  {
    cmake -S "$sources/qrencode" -B "$work/qrencode" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX=$prefix/deps -DCMAKE_BUILD_TYPE=Release \
      -DWITH_TOOLS=NO -DWITHOUT_PNG=YES -DBUILD_SHARED_LIBS=NO &&
      cmake --build "$work/qrencode" --parallel "$jobs" &&
      DESTDIR=$stage cmake --install "$work/qrencode"
  } >"$work/qrencode.log" 2>&1 || fail "building libqrencode failed: see the end of $work/qrencode.log"
  strip_below "$tree/deps"
  mark_done qrencode
fi

# nlohmann_json is headers and a CMake configuration, the same for every system.
if ! done_step nlohmann_json; then
  [[ -d /usr/include/nlohmann && -d /usr/share/cmake/nlohmann_json ]] ||
    fail "nlohmann_json's headers are missing: install nlohmann-json3-dev"
  mkdir -p "$tree/deps/include" "$tree/deps/share/cmake"
  cp -r /usr/include/nlohmann "$tree/deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$tree/deps/share/cmake/"
  mark_done nlohmann_json
fi

# Debian's dfsg tarball leaves out the tablet (wintab) headers and the bundled SQLite; every
# other third-party library is Qt's own copy, so only Qt's DLLs have to ship. No SQL driver is
# built: mingw-w64 has ODBC's headers, but nothing here uses a database.
qt_options=(
  -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
  -DCMAKE_INSTALL_PREFIX="$prefix/qt6" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=desktop -DINPUT_openssl=no -DFEATURE_schannel=ON -DFEATURE_dbus=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_odbc=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
# Options changed since the last run configure and install Qt again.
if [[ ! -f $work/qtbase/build.ninja || $(cat "$work/qtbase.options" 2>/dev/null) != "${qt_options[*]}" ]]; then
  rm -f "$work/done/qtbase"
  say "configuring Qt $qt_version"
  cmake -S "$sources/qt6-base" -B "$work/qtbase" -G Ninja "${qt_options[@]}" \
    >"$work/qtbase-configure.log" 2>&1 || fail "configuring Qt failed: see $work/qtbase-configure.log"
  printf '%s' "${qt_options[*]}" >"$work/qtbase.options"
fi
if ! done_step qtbase; then
  say "building Qt with $jobs jobs (about 75 CPU-minutes)"
  cmake --build "$work/qtbase" --parallel "$jobs" >"$work/qtbase-build.log" 2>&1 ||
    fail "building Qt failed: see the end of $work/qtbase-build.log"
  rm -rf "$tree/qt6"
  DESTDIR=$stage cmake --install "$work/qtbase" >"$work/qtbase-install.log" 2>&1 ||
    fail "installing Qt into $stage failed: see $work/qtbase-install.log"
  # Qt's toolchain file names the one it was configured with; the tree is used from $prefix.
  sed -i "s|$toolchain|$prefix/mingw-w64-x86_64.cmake|" "$tree/qt6/lib/cmake/Qt6/qt.toolchain.cmake"
  for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    runtime=$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)
    [[ -f $runtime ]] || fail "mingw-w64 has no $dll (g++-mingw-w64-x86-64-posix)"
    cp "$runtime" "$tree/qt6/bin/"
  done
  strip_below "$tree/qt6"
  mark_done qtbase
fi

packed=$out/kestrova-windows-sdk.tar.zst
if [[ ! -f $packed ]] || [[ -n $(find "$tree" -newer "$packed" -print -quit) ]]; then
  say "packing $packed"
  tar -C "$(dirname "$tree")" --sort=name --owner=0 --group=0 --numeric-owner -c "$(basename "$tree")" |
    zstd -19 -T"$jobs" -q -f -o "$packed.partial" || fail "packing the tree into $packed failed"
  mv "$packed.partial" "$packed"
fi
say "the tree is $tree"
echo "$packed"
