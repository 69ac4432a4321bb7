# Shared by the scripts beside it: the Debian packages that the project needs, and how it is built.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

play_packages=(
  g++ cmake ninja-build pkgconf
  # The engine and the desktop program.
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libcjson-dev libsqlite3-dev libcurl4-openssl-dev libplist-dev libfmt-dev libcli11-dev
  libdbus-1-dev
  # The tool that makes the assets, and the fonts that go with them.
  libcairo2-dev libsndfile1-dev fonts-roboto-unhinted fonts-nanum fonts-noto-core
  # At run time: OpenGL even without a graphics card, trusted certificates, opening links.
  libgl1 libgl1-mesa-dri ca-certificates xdg-utils
)

test_packages=(
  "${play_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev default-jdk-headless clang-format
  # Drawing without a display, and a display for the real window.
  libegl1 libegl-mesa0 xvfb xdotool
)

# Installs those of the named packages that are missing.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; make sure that it has the likes of: $*" >&2
    return
  fi
  local installed package missing=() as_root=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package}\n')
  for package; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed:$package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# Brings build/PRESET up to date.
build() (
  local preset=$1
  cd "$root"
  [[ -f build/$preset/build.ninja && build/$preset/build.ninja -nt CMakePresets.json ]] ||
    cmake --preset "$preset"
  cmake --build --preset "$preset"
)
