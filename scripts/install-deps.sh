#!/usr/bin/env bash
# Installs what building, running and testing need, on Debian 12 or Ubuntu.
set -euo pipefail
pkgs=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
      libcups2-dev fonts-dejavu-core fonts-liberation2 poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
