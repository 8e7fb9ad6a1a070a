#!/bin/sh
# Installs the Debian 12 packages the suite builds and tests with, when some
# are missing. Needs root to install; otherwise lists what is missing.
set -eu

PACKAGES="g++ make cmake pkg-config git ca-certificates \
libgtest-dev libgmock-dev libbenchmark-dev \
libdfp-dev libpugixml-dev libsqlite3-dev libssl-dev \
libcairo2-dev libpango1.0-dev libfontconfig-dev libcups2-dev libwxgtk3.2-dev libgtk-3-dev \
lld xvfb xauth x11-utils locales fonts-liberation fonts-noto-cjk poppler-utils sqlite3"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run as root, or: sudo apt-get install$missing" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing
fi

# A decimal-comma locale: the tests check that number texts ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  else
    echo "Note: locale de_DE.UTF-8 is missing; the locale test will be skipped." >&2
  fi
fi
