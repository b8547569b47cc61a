#!/usr/bin/env python3
"""The window's translations are complete: every text of the code as lupdate finds it now is in
each language's file, translated, with the same placeholders (%1, %2, %n); a numerus message
has every form filled. Usage: window_translations_test.py <source folder> <lupdate>"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def messages(ts):
    """(context, source) -> list of translations of one .ts file; None for an unfinished one."""
    found = {}
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            unfinished = translation.get("type") in ("unfinished", "vanished", "obsolete")
            found[(name, message.findtext("source"))] = None if unfinished else forms
    return found


def main():
    source, lupdate = Path(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        fresh = Path(work) / "fresh.ts"
        # The same sources and marks as scripts/update_translations.sh.
        subprocess.run([lupdate, "-silent", "-locations", "none", "-tr-function-alias",
                        "QT_TRANSLATE_NOOP+=TRANSLATABLE", "-I", str(source / "src")] +
                       [str(source / "src" / part) for part in ("ui", "link", "update")] + ["-ts", str(fresh)],
                       check=True, capture_output=True)
        wanted = set(messages(fresh))
    assert len(wanted) > 50, f"lupdate found only {len(wanted)} texts"
    problems = []
    files = sorted((source / "translations/window").glob("tandrel_*.ts"))
    assert len(files) == 12, f"{len(files)} translations of the window, not 12"
    for ts in files:
        found = messages(ts)
        for key in sorted(wanted - set(found)):
            problems.append(f"{ts.name}: missing {key}")
        for key in sorted(set(found) - wanted):
            problems.append(f"{ts.name}: no longer in the code {key}")
        for (context, text), forms in sorted(found.items()):
            if forms is None or not all(form.strip() for form in forms):
                problems.append(f"{ts.name}: untranslated {context}: {text!r}")
                continue
            for form in forms:
                if set(PLACEHOLDER.findall(form)) != set(PLACEHOLDER.findall(text)):
                    problems.append(f"{ts.name}: placeholders of {text!r} differ in {form!r}")
    print("\n".join(problems) or f"{len(files)} languages, {len(wanted)} texts each: complete")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
