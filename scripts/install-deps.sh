#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Sarvo need, and
# nothing when they are all there. Run as root, or as a user who may use sudo.
set -euo pipefail

packages=(
  cmake g++ make                     # the build
  libgtest-dev libbenchmark-dev      # the tests and the benchmark
  clang libclang-rt-dev              # the fuzzer (libFuzzer) and its sanitizers: the runtime of
                                     # the default clang, whatever its version
  qt6-base-dev                       # the window, and QLocale for the user's regional settings
  fonts-dejavu-core                  # faces for the window's text on a machine without fonts
  dpkg-dev file                      # the Debian package: dpkg-shlibdeps, and file for CPack
  lintian man-db                     # checking the package, and reading its manual page
  g++-mingw-w64-x86-64-posix nsis    # the Windows program and its installer
  zip                                # the Windows zip, with no times but the commit's
  wine wine64 xvfb xauth             # running them, and their windows, under Wine
  desktop-file-utils appstream       # checking its menu entry and its metadata
  libxml2-utils librsvg2-bin         # checking that the diagram's SVG is well formed and renders
  x11-utils                          # timing the windows' start-up (bench/startup.sh)
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These Debian packages are missing; install them as root: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
