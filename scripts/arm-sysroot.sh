#!/usr/bin/env bash
# Unpacks the arm64 builds of the libraries into build/arm-sysroot. They are not installed, because that could
# remove their twins for this machine; apt works on lists of its own, so the system is left as it is.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/..")/build/arm-sysroot
packages=(libbullet-dev libbullet3.24 librecast-dev librecast1 libfreetype-dev libfreetype6 libpng16-16 libbrotli1
          libyaml-cpp-dev libyaml-cpp0.7 zlib1g-dev zlib1g libfmt-dev libfmt9 libglm-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libpng-dev libbrotli-dev)
[[ -f $root/complete && $(<"$root/complete") == "${packages[*]}" ]] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache"
apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o APT::Sandbox::User="$(id -un)"
     -o Dir::State::Lists="$work/lists" -o Dir::State::status=/dev/null -o Dir::Cache="$work/cache")
"${apt[@]}" update
(cd "$work" && "${apt[@]}" download "${packages[@]}")

rm -rf "$root"
mkdir -p "$root"
for package in "$work"/*.deb; do dpkg -x "$package" "$root"; done
# Some libraries are linked to by their absolute path.
find "$root" -type l -lname '/*' | while read -r link; do ln -sfn "$root$(readlink "$link")" "$link"; done
echo "${packages[*]}" >"$root/complete"
