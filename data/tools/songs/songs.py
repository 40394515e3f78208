#!/usr/bin/env python3
"""Writes the song note tables and the three song lists from songs.txt.

    songs.py [--check]

songs.txt (beside this script) holds every song of the music carousel: its
category, title, sound name, card emoji, tempo, and per lyric line the notes
that carry it ("C5" one beat, "C5:.5" half a beat, "R:1" a rest). A "chant"
has no notes: each syllable is spoken on a simple tune of ours.

It writes data/music/<folder>/<sound>.tsv (a note table for music.sh: the
melody, doubled an octave lower by a soft second voice) and
data/content/<category>.tsv (the play list with the lines, the time each line
starts, the song's length in ms and its sound file). Run it by hand after
editing songs.txt and commit what it writes; --check only reports whether the
committed files are up to date (exit status 1 when they are not).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", ".."))
SOURCE = os.path.join(HERE, "songs.txt")

NOTE = re.compile(r"^(R|[A-G][#b]?[0-9])(?::([0-9]*\.?[0-9]+))?$")
# The chant's tune: pentatonic steps in turn, each line ending on its home note.
CHANT = ["G4", "E4", "G4", "A4", "G4", "E4", "D4", "E4"]
CHANT_ENDS = ["G4", "C4"]
PAUSES = "，,、；;：:"
STOPS = "。！？!?."


def fail(line_number, message):
    sys.exit(f"{SOURCE}:{line_number}: {message}")


def lower_octave(note):
    if note == "R":
        return note
    return note[:-1] + str(int(note[-1]) - 1)


def chant_notes(text, line_index):
    notes = []
    syllables = [c for c in text if c not in PAUSES + STOPS + " "]
    step = 0
    for position, c in enumerate(text):
        if c in PAUSES:
            notes.append(("R", 0.5))
        elif c in STOPS:
            notes.append(("R", 1.0))
        elif c != " ":
            step += 1
            last = step == len(syllables)
            name = CHANT_ENDS[line_index % 2] if last else CHANT[(step - 1) % len(CHANT)]
            notes.append((name, 1.5 if last else 1.0))
    return notes


def read_songs():
    categories = []  # (folder, list name, [songs])
    song = None
    for number, raw in enumerate(open(SOURCE, encoding="utf-8"), 1):
        line = raw.rstrip("\n")
        if not line.strip():
            song = None
            continue
        if line.startswith("#"):
            continue
        if line.startswith("["):
            match = re.match(r"^\[(\S+) (\S+)\]$", line)
            if not match:
                fail(number, "a category is [FOLDER LIST]")
            categories.append((match.group(1), match.group(2), []))
            song = None
            continue
        fields = line.split("\t")
        if fields[0] in ("song", "chant"):
            if not categories or len(fields) != 5:
                fail(number, "song|chant<tab>TITLE<tab>SOUND<tab>EMOJI<tab>TEMPO")
            song = {"kind": fields[0], "title": fields[1], "sound": fields[2],
                    "emoji": fields[3], "tempo": float(fields[4]), "lines": []}
            categories[-1][2].append(song)
            continue
        if song is None:
            fail(number, "a lyric line outside a song")
        text = fields[0]
        if song["kind"] == "chant":
            if len(fields) != 1:
                fail(number, "a chant line has no notes")
            notes = chant_notes(text, len(song["lines"]))
        else:
            if len(fields) != 2:
                fail(number, "a song line is LYRICS<tab>NOTES")
            notes = []
            for word in fields[1].split():
                match = NOTE.match(word)
                if not match:
                    fail(number, f"\"{word}\" is not a note")
                notes.append((match.group(1), float(match.group(2) or 1)))
        song["lines"].append((text, notes))
    return categories


def beats_text(beats):
    return ("%g" % beats)


def note_table(song):
    out = [f"# {song['title']}: written by data/tools/songs/songs.py from songs.txt;",
           "# do not edit by hand.",
           f"@tempo {song['tempo']:g}", "@level -6", "@reverb 30", "Note\tBeats",
           "@voice melody pluck 0.8"]
    for _, notes in song["lines"]:
        out += [f"{name}\t{beats_text(beats)}" for name, beats in notes]
    out.append("@voice low triangle 0.2")
    for _, notes in song["lines"]:
        out += [f"{lower_octave(name)}\t{beats_text(beats)}" for name, beats in notes]
    return "\n".join(out) + "\n"


def list_table(folder, name, songs):
    out = [f"# {name}: the music carousel's play list, written by",
           "# data/tools/songs/songs.py from songs.txt; do not edit by hand. Row n",
           f"# is the item movie Data/RES/Music/{folder}/<n>.dat: the lyrics, each",
           "# line lit from its start (ms), and the song Data/<Song> of Length ms.",
           "@key plain",
           "@picture picture/Music ChineseName Emoji",
           f"@movie RES/Music/{folder} activities/songs/SongItem.qml",
           "ChineseName\t(Lines)\t(Times)\t(Length)\t(Song)\t(Emoji)"]
    for song in songs:
        ms_per_beat = 60000.0 / song["tempo"]
        starts, at = [], 0.0
        for _, notes in song["lines"]:
            starts.append(str(int(round(at * ms_per_beat))))
            at += sum(beats for _, beats in notes)
        length = int(round(at * ms_per_beat))
        lines = "|".join(text for text, _ in song["lines"])
        out.append("\t".join([song["title"], lines, "|".join(starts), str(length),
                              f"sound/{folder}/{song['sound']}.mp3", song["emoji"]]))
    return "\n".join(out) + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    outputs = {}
    for folder, name, songs in read_songs():
        for song in songs:
            outputs[os.path.join(DATA, "music", folder, song["sound"] + ".tsv")] = note_table(song)
        outputs[os.path.join(DATA, "content", name + ".tsv")] = list_table(folder, name, songs)
    stale = []
    for path, text in outputs.items():
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(("stale: " if check else "wrote: ") + os.path.relpath(path, DATA))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
