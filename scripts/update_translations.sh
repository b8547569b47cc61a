#!/bin/sh
# Brings the window's translation files (translations/window/tandrel_<tag>.ts) up to date with
# the texts in the code, keeping what is translated. Run after changing a text of the window;
# translators then fill in what lupdate marks unfinished.
set -eu
cd "$(dirname "$0")/.."
./scripts/deps.sh qt6-l10n-tools
for ts in translations/window/tandrel_*.ts; do
    /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -I src src/ui -ts "$ts"
done
