#!/usr/bin/env bash
# package.sh [BUILD-DIR] — builds the Debian package from BUILD-DIR (default: build), unpacks it
# into a scratch root and runs the installed programs there: --version, and a computation on the
# installed sample line, which must give what the build tree's jizdomer-cli gives, with its
# diagram drawn by the installed drawing program, and the sample train list's conflicts; the
# installed jizdomer-cli needs no Qt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/${1:-build}"
cd "$build"
rm -rf balicek
cpack -G DEB -B "$build/balicek" >/dev/null 2>&1 || cpack -G DEB -B "$build/balicek"
deb=$(ls "$build"/balicek/jizdomer_*.deb)
koren=$(mktemp -d)
trap 'rm -rf "$koren"' EXIT
dpkg -x "$deb" "$koren"
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"

for f in usr/bin/jizdomer usr/bin/jizdomer-cli usr/libexec/jizdomer/jizdomer-cli-kresleni \
         usr/share/jizdomer/images/L.bmp usr/share/jizdomer/routes/lesna_kamenec.csv \
         usr/share/jizdomer/routes/lesna_kamenec_vlaky.csv \
         usr/share/jizdomer/normatives/zakladni.csv \
         usr/share/applications/cz.jizdomer.jizdomer.desktop usr/share/metainfo/cz.jizdomer.jizdomer.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/cz.jizdomer.jizdomer.svg \
         usr/share/icons/hicolor/48x48/apps/cz.jizdomer.jizdomer.png \
         usr/share/man/man1/jizdomer.1 usr/share/man/man1/jizdomer-cli.1; do
  [ -e "$koren/$f" ] || { echo "V balíčku chybí $f" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Balíček nezávisí na Qt" >&2; exit 1; }

verze=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$("$koren/usr/bin/jizdomer-cli" --version)" = "jizdomer-cli $verze" ]
[ "$("$koren/usr/bin/jizdomer" --version)" = "jizdomer $verze" ]

if ldd "$koren/usr/bin/jizdomer-cli" | grep -q libQt6; then
  echo "Nainstalovaný jizdomer-cli potřebuje ke startu Qt" >&2; exit 1
fi

# $1 program, $2 data folder, $3 diagram file
vypocet() {
  "$1" vypocet --trat "$2/routes/lesna_kamenec.csv" --normativ "$2/normatives/zakladni.csv" \
    --z "Horní Lesná" --do Kamenice --zastavuje Kamenec --vystup text --oddelovac , --grafikon "$3"
}
nainstalovany=$(cd / && vypocet "$koren/usr/bin/jizdomer-cli" "$koren/usr/share/jizdomer" "$koren/nainstalovany.svg")
cli=$(find "$build" -name jizdomer-cli -type f -perm -u+x -not -path "$build/balicek/*" | head -n 1)
sestaveny=$(vypocet "$cli" "$root" "$koren/sestaveny.svg")
[ "$nainstalovany" = "$sestaveny" ] || { echo "Nainstalovaný jizdomer-cli počítá jinak" >&2; exit 1; }
cmp -s "$koren/nainstalovany.svg" "$koren/sestaveny.svg" ||
  { echo "Nainstalovaný jizdomer-cli kreslí grafikon jinak" >&2; exit 1; }
echo "$nainstalovany" | tail -n 1

# The sample train list: its one conflict (exit status 3), the same from the installed programs.
vlaky() {
  "$1" vlaky --trat "$2/routes/lesna_kamenec.csv" --normativ "$2/normatives/zakladni.csv" \
    --vlaky "$2/routes/lesna_kamenec_vlaky.csv" --konflikty --vystup text --oddelovac ,
}
stav=0; nainstalovane=$(cd / && vlaky "$koren/usr/bin/jizdomer-cli" "$koren/usr/share/jizdomer") || stav=$?
[ "$stav" = 3 ] || { echo "Nainstalovaný jizdomer-cli vlaky skončil s $stav místo 3" >&2; exit 1; }
stav=0; sestavene=$(vlaky "$cli" "$root") || stav=$?
[ "$stav" = 3 ] && [ "$nainstalovane" = "$sestavene" ] ||
  { echo "Nainstalovaný jizdomer-cli počítá vlaky jinak" >&2; exit 1; }
echo "$nainstalovane" | head -n 1
echo "Balíček je v pořádku."
