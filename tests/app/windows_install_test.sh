#!/bin/sh
# Runs the Windows installer $1 silently in a fresh Wine prefix and checks what it leaves: the
# files in Program Files, the Start menu entry, the uninstall key and the firewall's log line.
# Then uses the installed program as a user would, on a virtual screen with Qt's windows
# platform: the window is 1180 × 760 and its QR code reads as the address the program serves
# its picture of, /phone answers, and a second start hands over to the first and ends with 0.
# The picture is kept as $2. An install over a running copy stops it first. Last, the silent
# uninstaller removes the program, its entry and its key, and leaves the data folder.
set -u
setup=$(realpath "$1")
picture=$(realpath -m "$2")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver --kill 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d"
export LC_ALL=C.UTF-8
unset WINEPATH
"$here/../../scripts/wine_prefix.sh"

wine "$setup" /S || fail "the installer ended with $?"
wineserver --wait
folder="$WINEPREFIX/drive_c/Program Files/Tandrel Free"
for file in tandrel-free.exe tandrel-free-headless.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    Qt6Network.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll tls/qschannelbackend.dll imageformats/qico.dll templates/phone.html \
    img/icon.png translations/page/en.json translations/window/tandrel_de.qm translations/window/qtbase_de.qm; do
    [ -f "$folder/$file" ] || fail "$file was not installed"
done
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Tandrel Free.lnk' | head -n 1)
[ -n "$menu" ] || fail "no Start menu entry"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TandrelFree'
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in "DisplayName.*Tandrel Free" "DisplayVersion.*1\.0\.0" "Publisher.*Tandrel Free developers" \
    "DisplayIcon.*tandrel-free\.exe" "UninstallString.*uninstall\.exe"; do
    printf "%s\n" "$entry" | grep -q "$value" || fail "the uninstall key has no $value: $entry"
done
# Wine's netsh may not know the firewall: the installer goes on and says what it answered.
grep -q "^firewall rule for tandrel-free.exe: exit " "$folder/install.log" ||
    fail "the install log has no firewall line: $(cat "$folder/install.log")"
echo "Installed; the firewall said: $(head -n 1 "$folder/install.log" | tr -d '\r')"

# The installed program with its window, on a virtual screen.
port=$("$here/free_port.sh")
cat >"$work/use.sh" <<USE
#!/bin/sh
set -u
wine "$folder/tandrel-free.exe" --port $port >"$work/window.out" 2>&1 &
served=""
for _ in \$(seq 1 120); do
    served=\$(curl -s -o /dev/null -w '%{http_code}' --max-time 2 http://127.0.0.1:$port/phone) && [ "\$served" = 200 ] && break
    sleep 0.5
done
echo "\$served" >"$work/served"
# The window has drawn its QR code by the time it has been shown for a moment.
for _ in \$(seq 1 40); do
    xwininfo -root -tree | grep -q '"Tandrel Free": ("tandrel-free.exe"' && break
    sleep 0.5
done
sleep 2
xwininfo -root -tree | grep '"Tandrel Free": ("tandrel-free.exe"' | head -n 1 >"$work/geometry"
xwd -root -silent | convert xwd:- "$work/screen.png"
curl -s -o "$work/qr.png" http://127.0.0.1:$port/qr
started=\$(date +%s)
wine "$folder/tandrel-free.exe" --port $port >"$work/second.out" 2>&1
echo "\$? \$((\$(date +%s) - started))" >"$work/second"
USE
chmod +x "$work/use.sh"
# Wine and Xvfb talk to themselves on standard error; the checks below say what matters.
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/use.sh" 2>"$work/xvfb.err"
wineserver --kill 2>/dev/null
wineserver --wait

[ "$(cat "$work/served")" = 200 ] || fail "/phone answered '$(cat "$work/served")' while the window was open"
geometry=$(grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' "$work/geometry" | head -n 1)
[ -n "$geometry" ] || fail "no window named Tandrel Free: $(cat "$work/window.out")"
[ "${geometry%%+*}" = 1180x760 ] || fail "the window is $geometry, not 1180x760"
convert "$work/screen.png" -crop "$geometry" +repage "$picture"
shown=$(zbarimg -q --raw "$picture") || fail "no QR code in the window's picture $picture"
served_qr=$(zbarimg -q --raw "$work/qr.png")
[ "$shown" = "$served_qr" ] || fail "the window's QR code reads '$shown', the served one '$served_qr'"
echo "$shown" | grep -q "^http://[0-9.]*:$port/phone$" || fail "the QR code reads '$shown'"
set -- $(cat "$work/second")
[ "$1" = 0 ] || fail "a second start ended with $1: $(cat "$work/second.out")"
[ "$2" -le 10 ] || fail "a second start took $2 s to hand over"
echo "The window showed $shown at $geometry; a second start handed over in $2 s"

# An install over a running copy stops it first and goes on.
wine "$folder/tandrel-free-headless.exe" --port "$port" >"$work/headless.out" 2>&1 &
for _ in $(seq 1 60); do curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$port/" && break; sleep 0.5; done
curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$port/" || fail "the installed headless program did not start"
wine "$setup" /S || fail "the installer over a running copy ended with $?"
curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$port/" && fail "the installer left the running copy running"
[ -f "$folder/tandrel-free.exe" ] || fail "the installer over a running copy did not install"
echo "An install over a running copy stopped it and went on"

# The data folder the program made stays; everything the installer put there goes.
data=$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/Documents/Tandrel Free' | head -n 1)
[ -n "$data" ] || fail "the program made no data folder under Documents"
wine "$folder/uninstall.exe" /S || fail "the uninstaller ended with $?"
# The uninstaller copies itself to a temporary folder and goes on from there.
for _ in $(seq 1 60); do [ -e "$folder" ] || break; sleep 0.5; done
wineserver --wait
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ -z "$(find "$WINEPREFIX/drive_c" -name 'Tandrel Free.lnk')" ] || fail "the uninstaller left a shortcut"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left the uninstall key"
[ -d "$data" ] || fail "the uninstaller removed the data folder"
echo "Uninstalled; the data folder stays"
