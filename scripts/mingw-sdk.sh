#!/usr/bin/env bash
# Builds, or finds already built, what the Windows build links against: Qt (Core, Gui, Widgets,
# Network, Test and the windows and offscreen platform plugins), libjpeg and GoogleTest, all for
# MinGW-w64 and from Debian's own sources of the versions installed on this machine, so the
# Windows program is built from the same Qt as the Linux one.
#
# The result is kept outside the work tree in $ZEV_MINGW_CACHE (default /var/cache/zevrolan-mingw),
# in a folder named after a hash of this script, the toolchain file, the compiler and the Debian
# source versions; any change to one of them builds afresh. The last line printed is that folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
"$here/deps.sh" "$here/debian-packages.txt" "$here/debian-packages-windows.txt" >&2

toolchain=$top/cmake/mingw-w64.cmake
cxx=x86_64-w64-mingw32-g++-posix
srcver() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_ver=$(srcver qt6-base-dev)
jpeg_ver=$(srcver libjpeg62-turbo-dev)
gtest_ver=$(srcver libgtest-dev)
key=$( { cat "$0" "$toolchain"; "$cxx" --version | head -n1; echo "$qt_ver $jpeg_ver $gtest_ver"; } \
       | sha256sum | cut -c1-16)
cache=${ZEV_MINGW_CACHE:-/var/cache/zevrolan-mingw}
prefix=$cache/$key
mkdir -p "$cache"

# One build at a time per key; whoever waited finds it done.
exec 9>"$cache/$key.lock"
flock 9
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "mingw-sdk: $*" >&2; }
started=$(date +%s)
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)

# A private apt configuration that knows the deb-src lines of the system's own Debian mirror,
# so the system's sources, lists and archive stay untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
uri=$(grep -h -m1 '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' | head -n1 || true)
[ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 ~ /^bookworm$/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$uri" ] || uri=http://deb.debian.org/debian
cat >"$apt_dir/sources.list.d/debian-src.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
: >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
          -o APT::Sandbox::User=root)
log "fetching the sources of qt6-base $qt_ver and libjpeg-turbo $jpeg_ver"
apt-get "${apt_opts[@]}" -qq update >&2
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_opts[@]}" -qq source --download-only \
   "qt6-base=$qt_ver" "libjpeg-turbo=$jpeg_ver" >&2)
(cd "$work/src" && for dsc in *.dsc; do dpkg-source -q -x "$dsc" >&2; done)
qt_src=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
jpeg_src=$(find "$work/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n1)

log "building libjpeg"
cmake -S "$jpeg_src" -B "$work/jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix/jpeg" -DENABLE_SHARED=OFF \
      -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
cmake --build "$work/jpeg" --parallel "$jobs" >/dev/null
cmake --install "$work/jpeg" >/dev/null

log "building GoogleTest"
cmake -S /usr/src/googletest -B "$work/gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix/gtest" -DBUILD_SHARED_LIBS=OFF \
      -Dgtest_disable_pthreads=OFF >/dev/null
cmake --build "$work/gtest" --parallel "$jobs" >/dev/null
cmake --install "$work/gtest" >/dev/null

log "configuring Qt (a few minutes to build)"
# Against the host Qt for moc, rcc and uic. Features the program does not use are off, and the
# bundled third-party libraries stand in for system ones. The dfsg source lacks the wintab
# headers (no tablet events); OpenGL must be off as input and as dynamic GL, or the windows
# plugin does not compile; direct2d stays on, as the DirectWrite font database needs it.
qt_features=(sql dbus concurrent xml printsupport vulkan openssl zstd icu glib pkg_config
             tabletevent opengl dynamicgl jpeg)
qt_args=()
for f in "${qt_features[@]}"; do qt_args+=("-DFEATURE_$f=OFF"); done
for f in zlib png jpeg harfbuzz freetype pcre2 doubleconversion libb2 libmd4c md4c sqlite; do
  qt_args+=("-DFEATURE_system_$f=OFF")
done
cmake -S "$qt_src" -B "$work/qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix/qt" -DBUILD_SHARED_LIBS=ON \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
      -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no -DFEATURE_direct2d=ON -DFEATURE_network=ON \
      -DFEATURE_testlib=ON -DFEATURE_widgets=ON "${qt_args[@]}" >"$work/qt-configure.log" 2>&1 \
  || { tail -n 40 "$work/qt-configure.log" >&2; exit 1; }
log "building Qt"
cmake --build "$work/qt" --parallel "$jobs" >"$work/qt-build.log" 2>&1 \
  || { grep -m20 -B2 -A8 'error' "$work/qt-build.log" >&2; exit 1; }
cmake --install "$work/qt" >/dev/null
# The DLLs stripped: the portable folder takes a quarter of the room.
find "$prefix/qt" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

echo "$qt_ver $jpeg_ver $gtest_ver $("$cxx" --version | head -n1)" >"$prefix/versions"
touch "$prefix/complete"
log "done in $(( $(date +%s) - started )) s: $prefix"
echo "$prefix"
