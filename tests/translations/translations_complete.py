#!/usr/bin/env python3
"""Fails when the English Linguist file is not complete for the sources.

Usage: translations_complete.py LUPDATE TS_FILE "OPTIONS" SOURCES_LIST
lupdate, with the project's options, is run over the sources (one path a line in SOURCES_LIST)
into a scratch copy of TS_FILE: the copy must come out byte for byte the same (no text lacking, none
left over). Every message must then be finished, neither obsolete nor vanished, and carry the
placeholders %1 … %9 and %n of its source.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import os
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def main():
    lupdate, ts_path, options, sources_list = sys.argv[1:]
    options = options.split(";") if options else []
    with open(sources_list, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(ts_path))
        shutil.copyfile(ts_path, copy)
        subprocess.run([lupdate, "-silent", *options, *sources, "-ts", copy], check=True,
                       stdout=subprocess.DEVNULL)
        with open(ts_path, "rb") as a, open(copy, "rb") as b:
            if a.read() != b.read():
                diff = subprocess.run(["diff", "-u", ts_path, copy], capture_output=True,
                                      text=True).stdout
                problems.append("lupdate changes the file (run the update_translations target, "
                                "then fill the new texts):\n" + "\n".join(diff.splitlines()[:80]))
    tree = ET.parse(ts_path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if message.get("numerus") == "yes" and translation is not None:
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = forms[0] if forms and all(forms) else ""
            else:
                text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "obsolete", "vanished", "missing") or not text:
                problems.append(f"[{name}] {kind or 'empty'}: {source!r}")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problems.append(f"[{name}] placeholders differ: {source!r} -> {text!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
