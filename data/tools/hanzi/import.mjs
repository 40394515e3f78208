// Writes data/content/学汉字1.tsv from book.tsv: the pinyin of each character
// (read in its word, so a character with two readings gets the one it has
// there), the numbered pinyin espeak-ng speaks, and the stroke outlines and
// medians of hanzi-writer-data. Run by import.sh, which pins the versions.
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [bookFile, outFile, modules] = process.argv.slice(2);
const require = createRequire(path.join(modules, "node_modules", "x.js"));
const { pinyin } = require("pinyin-pro");

const lines = readFileSync(bookFile, "utf8").split("\n").filter((l) => l && !l.startsWith("#"));
const header = lines.shift().split("\t");
const column = (name) => header.indexOf(name);

function reading(hanzi, word) {
  const at = [...word].indexOf(hanzi);
  if (at < 0) throw new Error(`${hanzi}: the word ${word} does not hold it`);
  const marked = pinyin(word, { type: "array" })[at];
  const numbered = pinyin(word, { type: "array", toneType: "num" })[at];
  if (!numbered.endsWith("0")) return [marked, numbered];
  // A neutral tone in the word (妈妈): the character's own reading.
  return [pinyin(hanzi), pinyin(hanzi, { toneType: "num" })];
}

function strokes(hanzi) {
  const data = JSON.parse(
    readFileSync(path.join(modules, "node_modules", "hanzi-writer-data", `${hanzi}.json`), "utf8"));
  return [JSON.stringify(data.strokes), JSON.stringify(data.medians)];
}

const out = [
  "# The character book (Data/XML/学汉字1.xml): written by data/tools/hanzi/import.sh",
  "# from data/tools/hanzi/book.tsv; edit that file, not this one. PinYin (tone",
  "# marks) and Say (numbered, for espeak-ng) come from pinyin-pro, Strokes and",
  "# Medians from hanzi-writer-data (Arphic Public License, see CREDITS.md).",
  "@key base64",
  "@groups 5 PinYin",
  "@speak sound/pinyin cmn-latn-pinyin PinYin Say",
  "@picture picture/XHZ ZuCi Emoji",
  "@movie RES/xhz/1 activities/chinese/StrokeItem.qml",
  ["HanZi", "PinYin", "ZuCi", "JuZi", "(Emoji)", "(Say)", "(Strokes)", "(Medians)"].join("\t"),
];
for (const line of lines) {
  const cells = line.split("\t");
  const hanzi = cells[column("HanZi")], word = cells[column("ZuCi")];
  const [marked, numbered] = reading(hanzi, word);
  out.push([hanzi, marked, word, cells[column("JuZi")], cells[column("Emoji")], numbered,
            ...strokes(hanzi)].join("\t"));
}
writeFileSync(outFile, out.join("\n") + "\n");
console.log(`${outFile}: ${lines.length} characters`);
