#!/bin/sh
# Brings the window's translation files (translations/window/tandrel_<tag>.ts) up to date with
# the texts in the code, keeping what is translated: the window's own, and the phrases of the
# libraries below it that it shows (marked TRANSLATABLE). Run after changing a text of the window;
# translators then fill in what lupdate marks unfinished.
set -eu
cd "$(dirname "$0")/.."
./scripts/deps.sh qt6-l10n-tools
for ts in translations/window/tandrel_*.ts; do
    /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE \
        -I src src/ui src/link src/update -ts "$ts"
done
