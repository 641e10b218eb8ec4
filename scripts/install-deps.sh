#!/usr/bin/env bash
# Installs every Debian 12 package the console builds, runs and tests with.
# Works as root or through sudo; does nothing when everything is present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
  libqt5webkit5-dev libqwt-qt5-dev
  libtinyxml-dev libpugixml-dev libjsoncpp-dev libsqlite3-dev
  libcurl4-openssl-dev zlib1g-dev libopencore-amrnb-dev libosip2-dev
  libasio-dev libssl-dev libjpeg62-turbo-dev
  libhttp-parser-dev python3-h11 ffmpeg libavformat-dev libavcodec-dev libswscale-dev
  qtmultimedia5-dev libqt5multimedia5-plugins
  gir1.2-gst-rtsp-server-1.0 python3-gi python3-pyftpdlib sqlite3
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-x
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev xvfb xauth xdotool imagemagick fonts-wqy-microhei
  libreoffice-calc-nogui
  sipsak baresip
  iproute2
  libqt5texttospeech5-dev qtspeech5-flite-plugin pulseaudio pulseaudio-utils sox espeak-ng
  libasound2-dev libasound2-plugins
  wbritish
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
