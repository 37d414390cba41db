#!/usr/bin/env bash
# Installs what is missing and builds the Debian package into build-pkg/ (a Release build for
# prefix /usr, without the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
command -v dpkg-shlibdeps >/dev/null || { echo "package.sh: dpkg-shlibdeps is missing (dpkg-dev)" >&2; exit 1; }
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMIDP_BUILD_TESTS=OFF >/dev/null
cmake --build build-pkg -j"$(nproc)"
(cd build-pkg && cpack -G DEB)
ls build-pkg/*.deb
