#!/usr/bin/env bash
# Installs the packages the simulator needs to build, test and run on
# Debian 12. Does nothing for packages already present.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libqt6svg6-dev fonts-ipafont
          libgtest-dev libgmock-dev libbenchmark-dev locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
