#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window on a virtual display after loading the sample line
# and normative and computing a run. Installs the screenshot tools it needs when they are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools=(xvfb xauth x11-apps imagemagick xdotool fonts-dejavu-core)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target jizdomer_snimek >/dev/null

trat=${TRAT:-routes/lesna_kamenec.csv}
normativ=${NORMATIV:-normatives/zakladni.csv}
mkdir -p docs

# Inside the virtual display: show the window, wait until it is mapped, grab the screen, crop.
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
"$SNIMEK" "$TRAT" "$NORMATIV" "Horní Lesná" "Kamenice" Bukovec "Stará Ves" Kamenec &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^MainForm$' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
xwd -root -silent | /usr/bin/convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$VYSTUP"
INNER

SNIMEK="$root/build/tests/gui/jizdomer_snimek" TRAT="$trat" NORMATIV="$normativ" VYSTUP="$root/docs/screenshot.png" \
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner"
echo "docs/screenshot.png"
