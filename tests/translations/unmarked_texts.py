#!/usr/bin/env python3
"""Fails listing every string literal with Chinese characters in the given folders that lupdate
does not extract and whose line carries no `// untranslated: <why>`.

Usage: unmarked_texts.py LUPDATE SOURCE_ROOT "OPTIONS" FOLDER...
lupdate itself says what is marked: it reads the folders' C++ files into a scratch .ts with the
project's options, and a literal is marked when its text lies inside a message found in its file.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CHINESE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
PREFIXES = {"u8", "u", "U", "L"}
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f",
           "v": "\v", "\\": "\\", "'": "'", '"': '"', "?": "?"}


def decode(body):
    """The characters of a literal's body, its escapes resolved as lupdate resolves them."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)) if m else "x")
            i += 2 + (len(m.group(0)) if m else 0)
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(ESCAPES.get(n, n))
            i += 2
    return "".join(out)


def literals(text):
    """(line, text) of each string literal of a C++ source; comments and characters skipped.
    Adjacent literals come as one, with the line of each piece, so that a text split over lines
    is checked whole."""
    found = []  # (line, text) pieces
    groups = []  # lists of pieces, adjacent literals together
    i = 0
    line = 1
    n = len(text)
    last_was_literal = False
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        if c.isalpha() or c == "_" or c.isdigit():
            m = re.match(r"[A-Za-z0-9_]+", text[i:])
            word = m.group(0)
            end = i + len(word)
            if c.isdigit():
                # A number, with its digit separators and exponent signs.
                m = re.match(r"[0-9A-Za-z_.']*(?:[eEpP][+-][0-9A-Za-z_.']*)*", text[i:])
                i += len(m.group(0))
                last_was_literal = False
                continue
            if end < n and text[end] == '"' and (word in PREFIXES or word == "R" or
                                                 (word.endswith("R") and word[:-1] in PREFIXES)):
                i = end
                raw = word.endswith("R")
                start_line = line
                if raw:
                    m = re.match(r'"([^()\\ ]{0,16})\(', text[i:])
                    delim = ")" + m.group(1) + '"'
                    j = text.find(delim, i + len(m.group(0)))
                    body = text[i + len(m.group(0)):j]
                    line += text.count("\n", i, j)
                    i = j + len(delim)
                    piece = (start_line, body)
                else:
                    piece, i, line = quoted(text, i, line)
                add(groups, piece, last_was_literal)
                last_was_literal = True
                continue
            if end < n and text[end] == "'" and word in PREFIXES:
                _, i, line = quoted(text, end, line, "'")
                last_was_literal = False
                continue
            i = end
            # A macro between pieces (PRIu64) ends the group.
            last_was_literal = False
            continue
        if c == '"':
            piece, i, line = quoted(text, i, line)
            add(groups, piece, last_was_literal)
            last_was_literal = True
            continue
        if c == "'":
            _, i, line = quoted(text, i, line, "'")
            last_was_literal = False
            continue
        last_was_literal = False
        i += 1
    return groups


def quoted(text, i, line, quote='"'):
    j = i + 1
    while j < len(text) and text[j] != quote:
        if text[j] == "\\":
            j += 1
        elif text[j] == "\n":
            break
        j += 1
    body = text[i + 1:j]
    return (line, decode(body)), j + 1, line


def add(groups, piece, joined):
    if joined and groups:
        groups[-1].append(piece)
    else:
        groups.append([piece])


def extracted(lupdate, root, options, folders):
    """{absolute file: [source text]} of the messages lupdate finds."""
    options = options.split(";") if options else []
    # Locations are what this check needs, whatever the project's file keeps.
    cleaned = []
    skip = False
    for option in options:
        if skip:
            skip = False
            continue
        if option == "-locations":
            skip = True
            continue
        cleaned.append(option)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = os.path.realpath(scratch)
        ts = os.path.join(scratch, "scratch.ts")
        paths = [os.path.join(root, f) for f in folders]
        subprocess.run([lupdate, "-silent", *cleaned, "-locations", "absolute", *paths, "-ts", ts],
                       check=True, stdout=subprocess.DEVNULL)
        tree = ET.parse(ts)
    messages = {}
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        for location in message.iter("location"):
            path = os.path.normpath(os.path.join(scratch, location.get("filename")))
            messages.setdefault(path, []).append(source)
    return messages


def main():
    lupdate, root, options, *folders = sys.argv[1:]
    root = os.path.realpath(root)
    messages = extracted(lupdate, root, options, folders)
    unmarked = []
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                lines = text.split("\n")
                sources = messages.get(os.path.realpath(path), [])
                for group in literals(text):
                    whole = "".join(piece for _, piece in group)
                    if not CHINESE.search(whole):
                        continue
                    if any("// untranslated:" in lines[l - 1] for l, _ in group):
                        continue
                    if any(whole in source for source in sources):
                        continue
                    for l, piece in group:
                        if CHINESE.search(piece):
                            unmarked.append(f"{os.path.relpath(path, root)}:{l}: {piece}")
    for entry in unmarked:
        print(entry)
    if unmarked:
        print(f"{len(unmarked)} texts with Chinese characters are neither marked for translation "
              "nor marked `// untranslated: <why>`", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
