# Shared by the scripts of this folder: the package lists, their installation and the builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(
    g++ cmake ninja-build pkg-config
    libwxgtk3.2-dev libgtk-3-dev libcairo2-dev libcups2-dev
    fonts-liberation fonts-liberation2
    # The desktop's menus and the help need a sans-serif face, which a minimal system lacks
    fonts-dejavu-core

    # Pictures
    libjpeg-dev libpng-dev libwmf-dev libemf2svg-dev librsvg2-dev libseccomp-dev

    # MP3 tags
    libid3-3.8.3-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libxtst-dev clang libclang-rt-dev llvm clang-format

    # Presses dead keys
    libxtst-dev

    # Cross-checks the disc id
    libdiscid-dev

    # The reference thumbnailer that the gallery's speed is measured against
    libvips-dev

    # Reads printed pages back; runs a print server of the tests' own
    poppler-utils cups-daemon cups-client
    # Lays each page of a print job on its paper, as a printer does
    cups-filters-core-drivers

    # Checks the installed tree as the desktop reads it, and a start under a window manager
    desktop-file-utils shared-mime-info libglib2.0-bin openbox x11-utils
)

install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (for instance after su -), then run this again:" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The program opens windows: without a display it would fail only after the whole set-up and build.
require_display() {
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && return 0
    echo "There is no display to show the program on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Run tools/run in a terminal of a graphical desktop session (or through ssh -X)." >&2
    exit 1
}

# Configures and builds one of the presets of CMakePresets.json into build/<preset>.
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
    cmake --build "$root/build/$1"
}
