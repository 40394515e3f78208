#!/usr/bin/env python3
"""cjk_font.py OUT_DIR FOLDER... : the data folder's own CJK font.

Cuts Noto Sans CJK SC, regular and bold, from the installed collections of
fonts-noto-cjk down to the characters the program and its content can show:
printable ASCII and every character of the UTF-8 text files under FOLDER...
(the content tables, the movies, the forms' own words). Drawing the main
menu from the whole 20 MB collections touched 8 MB of them; the cut fonts
are a little over 1 MB each.

The cut is named "Qinghe CJK", so it never passes for the whole font, which
the program keeps behind it for anything it lacks (a child's own name).
Needs python3-fonttools. The output does not depend on when it was made.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

COLLECTIONS = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
DEBIAN_COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"
SOURCE_FAMILY = "Noto Sans CJK SC"
FAMILY = "Qinghe CJK"
TEXT_SUFFIXES = (".tsv", ".qml", ".cpp", ".h", ".inc", ".txt", ".ini", ".js", ".md")


def shown_characters(folders):
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                try:
                    with open(os.path.join(root, name), encoding="utf-8") as text:
                        characters.update(c for c in text.read() if ord(c) >= 0xA0)
                except (UnicodeDecodeError, OSError):
                    continue
    return "".join(sorted(characters))


def face_number(path):
    collection = TTCollection(path, lazy=True)
    for number, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == SOURCE_FAMILY:
            return number
    raise SystemExit(f"cjk_font.py: {path} holds no {SOURCE_FAMILY}")


def rename(font, weight):
    names = {1: FAMILY, 2: weight, 3: f"QingheCJK-{weight}", 4: f"{FAMILY} {weight}",
             6: f"QingheCJK-{weight}", 16: FAMILY, 17: weight}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [f"QingheCJK-{weight}"]


def cut(weight, text, out_dir):
    path = COLLECTIONS.format(weight)
    if not os.path.isfile(path):
        raise SystemExit(f"cjk_font.py: {path} is missing (install fonts-noto-cjk)")
    font = TTFont(path, fontNumber=face_number(path), recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, weight)
    output = os.path.join(out_dir, f"QingheCJK-{weight}.otf")
    font.save(output + ".tmp")
    os.replace(output + ".tmp", output)


def licence_text():
    """The SIL Open Font License as the Debian package states it."""
    lines, inside = [], False
    with open(DEBIAN_COPYRIGHT, encoding="utf-8") as copyright_file:
        for line in copyright_file:
            if line.rstrip("\n") == "License: SIL-1.1":
                inside, lines = True, []
                continue
            if inside:
                if not line.startswith(" "):
                    if len(lines) > 10:
                        break
                    inside = False
                    continue
                body = line[1:].rstrip("\n")
                lines.append("" if body == "." else body)
    return "\n".join(lines) + "\n"


def write_licence(out_dir):
    font = TTFont(os.path.join(out_dir, "QingheCJK-Regular.otf"))
    notice = font["name"].getDebugName(0) or ""
    text = (f"{FAMILY} (QingheCJK-Regular.otf, QingheCJK-Bold.otf) is a modified version of\n"
            f"{SOURCE_FAMILY}, cut to the characters 青禾书童 shows and renamed.\n\n"
            f"{notice}\n\n")
    if os.path.isfile(DEBIAN_COPYRIGHT):
        text += licence_text()
    else:
        text += "Licensed under the SIL Open Font License, Version 1.1 (https://openfontlicense.org).\n"
    with open(os.path.join(out_dir, "OFL.txt"), "w", encoding="utf-8") as out:
        out.write(text)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    text = shown_characters(argv[2:])
    for weight in ("Regular", "Bold"):
        cut(weight, text, out_dir)
    write_licence(out_dir)


if __name__ == "__main__":
    main(sys.argv)
