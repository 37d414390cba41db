#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the designer needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libqt6svg6-dev qt6-image-formats-plugins qt6-translations-l10n
  # libwmf draws text with the URW fonts, which Debian only recommends; without them every wmf
  # with text, and libwmf's font set-up itself, fails.
  libwmf-dev fonts-urw-base35 libemf2svg-dev
  libjpeg62-turbo-dev libpng-dev libzopfli-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  desktop-file-utils appstream
  # The tests that check the translation run Python scripts over lupdate's output.
  python3
  fonts-noto-cjk fonts-liberation2 xvfb xauth x11-utils xdotool imagemagick openbox
  # javac, for the test that compiles the generated sources.
  openjdk-17-jdk-headless
  # The MIDlet suite: ecj writes class files a CLDC phone takes, ProGuard preverifies them, and
  # the JAR is written with libzip.
  ecj proguard-cli libzip-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
