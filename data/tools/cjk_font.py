#!/usr/bin/env python3
"""cjk_font.py OUT_DIR FOLDER... : the data folder's own CJK fonts.

Cuts Noto Sans CJK SC and Noto Serif CJK SC (the screens that ask for 宋体 or
楷体), regular and bold, from the installed collections of fonts-noto-cjk
down to the characters the program and its content can show:
printable ASCII and every character of the UTF-8 text files under FOLDER...
(the content tables, the movies, the forms' own words). Drawing the main
menu from the whole 20 MB collections touched 8 MB of them; the cut fonts
are a little over 1 MB each.

The cuts are named "Qinghe CJK" and "Qinghe Serif CJK", so they never pass
for the whole fonts, which the program keeps behind them for anything they
lack (a child's own name).
Needs python3-fonttools. The output does not depend on when it was made.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

DEBIAN_COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"
WEIGHTS = ("Regular", "Bold")


class Face:
    def __init__(self, source_family, collection, family, stem):
        self.source_family = source_family
        self.collection = "/usr/share/fonts/opentype/noto/" + collection
        self.family = family
        self.stem = stem

    def file(self, weight):
        return f"{self.stem}-{weight}.otf"


FACES = (
    Face("Noto Sans CJK SC", "NotoSansCJK-{}.ttc", "Qinghe CJK", "QingheCJK"),
    Face("Noto Serif CJK SC", "NotoSerifCJK-{}.ttc", "Qinghe Serif CJK", "QingheSerifCJK"),
)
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


def face_number(path, family):
    collection = TTCollection(path, lazy=True)
    for number, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return number
    raise SystemExit(f"cjk_font.py: {path} holds no {family}")


def rename(font, face, weight):
    postscript = f"{face.stem}-{weight}"
    names = {1: face.family, 2: weight, 3: postscript, 4: f"{face.family} {weight}",
             6: postscript, 16: face.family, 17: weight}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]


def cut(face, weight, text, out_dir):
    path = face.collection.format(weight)
    if not os.path.isfile(path):
        raise SystemExit(f"cjk_font.py: {path} is missing (install fonts-noto-cjk)")
    font = TTFont(path, fontNumber=face_number(path, face.source_family), recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, face, weight)
    output = os.path.join(out_dir, face.file(weight))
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
    text = ""
    for face in FACES:
        font = TTFont(os.path.join(out_dir, face.file("Regular")))
        notice = font["name"].getDebugName(0) or ""
        files = ", ".join(face.file(weight) for weight in WEIGHTS)
        text += (f"{face.family} ({files}) is a modified version of\n"
                 f"{face.source_family}, cut to the characters 青禾书童 shows and renamed.\n"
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
    for face in FACES:
        for weight in WEIGHTS:
            cut(face, weight, text, out_dir)
    write_licence(out_dir)


if __name__ == "__main__":
    main(sys.argv)
