#!/usr/bin/env python3
"""Fills translations into a Qt Linguist file from a JSON file of {context: {source: translation}}.

Usage: scripts/fill-translations.py translations/midp-designer_en.ts my-texts.json
A filled message loses its "unfinished" mark; messages not named in the JSON are left as they are,
and a source the .ts does not hold is reported (run the update_translations target first). The file
is then rewritten by lconvert, in lupdate's own layout, so that a diff shows only what changed.
"""
import json
import subprocess
import sys
import xml.etree.ElementTree as ET


def main():
    ts_path, json_path = sys.argv[1], sys.argv[2]
    with open(json_path, encoding="utf-8") as f:
        wanted = json.load(f)
    tree = ET.parse(ts_path)
    found = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        texts = wanted.get(name, {})
        for message in context.iter("message"):
            source = message.findtext("source")
            if source in texts:
                translation = message.find("translation")
                translation.text = texts[source]
                translation.attrib.pop("type", None)
                found.add((name, source))
    missing = [(c, s) for c, texts in wanted.items() for s in texts if (c, s) not in found]
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    subprocess.run(["/usr/lib/qt6/bin/lconvert", "-locations", "none", "-i", ts_path, "-o", ts_path],
                   check=True)
    for c, s in missing:
        print(f"not in {ts_path}: [{c}] {s!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
