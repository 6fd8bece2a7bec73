# What the scripts share. Sourcing it moves to the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(
    clang lld cmake ninja-build
    libfmt-dev libglm-dev nlohmann-json3-dev libstb-dev zlib1g-dev
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev libsqlite3-dev libcurl4-openssl-dev
    ca-certificates librsvg2-bin fonts-league-spartan libimagequant-dev libzopfli-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
BENCH_PACKAGES=(libbenchmark-dev)
FUZZ_PACKAGES=(libclang-rt-dev llvm)
WEB_PACKAGES=(emscripten binaryen terser python3)
LAUNCH_PACKAGES=(xvfb xauth xdotool xfonts-base chromium webkit2gtk-driver gir1.2-webkit2-4.1 firefox-esr python3 python3-gi python3-pil python3-selenium python3-websockets)

# Set CMAKE_BUILD_PARALLEL_LEVEL to use fewer cores.
JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that you have what these packages hold: $*" >&2
        return
    fi
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [OPTION...]
configure() {
    cmake --log-level=WARNING --preset "$@"
}

# build PRESET [TARGET...]
build() {
    cmake --build --preset "$1" --parallel "$JOBS" ${2:+--target "${@:2}"}
}
