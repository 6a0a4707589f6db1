#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package that building, running and testing Kestrova needs.
# Idempotent: packages already present are skipped, and nothing is done when all are there.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # the icons rendered from the SVG source, and the Debian package's library dependencies
  librsvg2-bin dpkg-dev
  # Qt 6: Core, Network, Gui, Quick, Quick Controls (Material) and the QML modules the window loads
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  libgl-dev libvulkan-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qtqml qml6-module-qtqml-models qml6-module-qttest
  qml6-module-qtquick-shapes
  # translations: Qt's tools that build the catalogues, Qt's own catalogues for its dialogs, and
  # a font with Chinese and Japanese characters
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk
  # the tray icon, through the desktop's status notifier
  qml6-module-qt-labs-platform
  # the window's SVG icons and its font when "Segoe UI" is not installed
  libqt6svg6 fonts-inter
  # SHA-256 and wire JSON; the browser share's QR code
  libssl-dev nlohmann-json3-dev libqrencode-dev
  # tests: display server, network namespaces, screenshots, fuzzing
  xvfb xauth iproute2 util-linux imagemagick clang libclang-rt-14-dev clang-format
  # tests: the desktop entry, a private session bus for the notification tests
  desktop-file-utils dbus-daemon
  # the package's checks: Debian's lintian and the AppStream validator; the manual pages, built
  # from their scdoc sources; the shells whose completions the tests run
  lintian appstream scdoc zsh fish
  # tests: the window as a screen reader reads it, over the desktop's accessibility bus
  at-spi2-core python3-pyatspi
  # tests: the browser share in a real browser, scripted from Node.js (tests/browser)
  chromium
  # benchmarks: rsync --fsync through its daemon on loopback, beside kestrova-cli
  rsync
  # the Windows edition: mingw-w64 with POSIX threads, which Qt needs (only the -posix
  # variants: the -win32 ones take the alternatives' higher priority and give win32 threads),
  # Wine to run its tests, and unpacking the Windows tree and packing the zip
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 wine64 zstd zip
)
# A Node.js installed otherwise (with its own npm) is kept.
command -v node >/dev/null || PACKAGES+=(nodejs)
command -v npm >/dev/null || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
