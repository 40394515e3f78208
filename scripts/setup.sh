#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) when it is missing,
# then configures and builds the program, its tests and its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qml6-module-qtquick qml6-module-qtqml
  qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick-window
  qml6-module-qttest
  libqt6svg6
  libpugixml-dev libopenal-dev libsndfile1-dev libsqlite3-dev
  fonts-noto-cjk fonts-noto-color-emoji python3-fonttools
  espeak-ng lame sox
  xvfb xauth imagemagick xdotool
  clang libclang-rt-14-dev clang-format
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQINGHE_DESKTOP=ON -DQINGHE_DATA=ON
cmake --build "$build_dir" -j"$(nproc)"
