#!/bin/sh
# Starts the real program on a virtual screen with a few received files and texts, lets a phone
# download a shared file, send a text and start a slow upload, and saves a picture of its
# window. QT_SCALE_FACTOR, when set, is the display scale (1.5 for 150 %); TANDREL_LANGUAGE,
# when set, the window's language ("de", "ar").
# Usage: [QT_SCALE_FACTOR=1.5] [TANDREL_LANGUAGE=de] tools/window_screenshot.sh [output.png, default docs/window.png]
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
scale=${QT_SCALE_FACTOR:-1}
export QT_SCALE_FACTOR="$scale"
# The window's first size, in the screen's pixels.
size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1180 * s + 0.5, 760 * s + 0.5 }')
./scripts/build.sh >/dev/null
# By package, not by command: another `convert` may come first in PATH.
for package in x11-apps imagemagick; do
    dpkg -s "$package" >/dev/null 2>&1 || DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$package" >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
received="$work/Documents/Tandrel Free/received"
mkdir -p "$received"
for entry in "holiday video.mp4:3100000" "IMG_2041.HEIC:2400000" "boarding pass.pdf:230000" "notes.txt:1536"; do
    head -c "${entry##*:}" /dev/zero > "$received/${entry%%:*}"
    sleep 1
done

shared="$work/Documents/Tandrel Free/shared"
mkdir -p "$shared"
head -c 180000 /dev/zero > "$shared/museum map.pdf"
head -c 40000000 /dev/zero > "$work/beach sunset.mov"

if [ -n "${TANDREL_LANGUAGE:-}" ]; then
    printf '{"auto_cleanup": "10m", "language": "%s"}\n' "$TANDREL_LANGUAGE" > "$work/Documents/Tandrel Free/config.json"
fi

now=$(date +%s)
cat > "$work/Documents/Tandrel Free/texts.json" <<JSON
[{"id": "5f0c3a9b1e2d4c67", "text": "https://example.com/tickets/7Q4K2", "source": "phone", "address": "192.168.1.23", "time": $now},
 {"id": "a81b2c3d4e5f6071", "text": "Door code 4827, second floor on the left", "source": "pc", "address": "", "time": $((now - 120))}]
JSON

cat > "$work/shoot.sh" <<INNER
#!/bin/sh
HOME="$work" ./build/tandrel-free >/dev/null 2>&1 &
pid=\$!
sleep 2
curl -s -o /dev/null http://127.0.0.1:4862/download/shared/museum%20map.pdf
curl -s -o /dev/null -H 'Content-Type: application/json' -d '{"text": "Gate B32, boarding 18:40"}' http://127.0.0.1:4862/api/texts
curl -s -o /dev/null -H Expect: --limit-rate 3M -F "files=@$work/beach sunset.mov" http://127.0.0.1:4862/upload/iphone-to-pc &
sleep 4
xwd -root -silent | /usr/bin/convert xwd:- -crop $size+0+0 "$out"
kill -9 \$pid
kill \$! 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"
rm -f "$out"
xvfb-run -a -s "-screen 0 ${size}x24" "$work/shoot.sh"
[ -s "$out" ] || { echo "no picture was saved" >&2; exit 1; }
echo "saved $out"
