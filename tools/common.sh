# Shared by the scripts of this folder: the package lists, their installation and the builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(
    g++ cmake ninja-build pkg-config
    libwxgtk3.2-dev libgtk-3-dev libcairo2-dev libcups2-dev
    fonts-liberation fonts-liberation2

    # Pictures
    libjpeg-dev libpng-dev libwmf-dev libemf2svg-dev librsvg2-dev libseccomp-dev

    # MP3 tags
    libid3-3.8.3-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang libclang-rt-dev llvm

    # Presses dead keys
    libxtst-dev

    # Cross-checks the disc id
    libdiscid-dev
)

install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds one of the presets of CMakePresets.json into build/<preset>.
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
    cmake --build "$root/build/$1"
}
