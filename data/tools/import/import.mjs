// Reads the texts from chinese-poetry, converts them to simplified characters
// with opencc, adds pinyin from pinyin-pro (with our corrections) and writes
// the content tables. Run through import.sh.
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { execFileSync } from 'child_process';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
const { pinyin } = createRequire(path.join(args.modules, 'x.js'))('pinyin-pro');

function fail(message) {
  console.error('import.mjs: ' + message);
  process.exit(1);
}

function readTable(file) {
  return fs.readFileSync(path.join(args.tables, file), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
}

// One opencc run for all texts: a process per text would take minutes.
function simplify(texts) {
  const out = execFileSync('opencc', ['-c', 't2s.json'], { input: texts.join('\n') + '\n' })
    .toString().split('\n');
  return texts.map((_, i) => out[i]);
}

const fixes = readTable('pinyin-fixes.tsv').map(([text, marks]) => ({ text, marks: marks.split(' ') }));
for (const fix of fixes) {
  if ([...fix.text].length !== fix.marks.length) fail(`pinyin-fixes.tsv: "${fix.text}" needs one syllable per character`);
}
const isHan = (c) => /\p{Script=Han}/u.test(c);

// One syllable (tone marks) per character of the line, "" for punctuation.
function marks(line) {
  const chars = [...line];
  const result = pinyin(line, { type: 'array' });
  if (result.length !== chars.length) fail(`pinyin-pro split "${line}" into ${result.length} parts`);
  const out = chars.map((c, i) => (isHan(c) ? result[i] : ''));
  for (const fix of [...fixes].sort((a, b) => a.text.length - b.text.length)) {
    const fc = [...fix.text];
    for (let i = 0; i + fc.length <= chars.length; ++i) {
      if (fc.every((c, k) => chars[i + k] === c)) fc.forEach((_, k) => { out[i + k] = fix.marks[k]; });
    }
  }
  chars.forEach((c, i) => { if (isHan(c) && !/^[a-zA-Zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüńňǹḿ]+$/.test(out[i])) fail(`no pinyin for ${c} in "${line}"`); });
  return out;
}

const toneOf = { ā: 1, á: 2, ǎ: 3, à: 4, ē: 1, é: 2, ě: 3, è: 4, ī: 1, í: 2, ǐ: 3, ì: 4, ō: 1, ó: 2, ǒ: 3, ò: 4, ū: 1, ú: 2, ǔ: 3, ù: 4, ǖ: 1, ǘ: 2, ǚ: 3, ǜ: 4, ń: 2, ň: 3, ǹ: 4 };
const plain = { ā: 'a', á: 'a', ǎ: 'a', à: 'a', ē: 'e', é: 'e', ě: 'e', è: 'e', ī: 'i', í: 'i', ǐ: 'i', ì: 'i', ō: 'o', ó: 'o', ǒ: 'o', ò: 'o', ū: 'u', ú: 'u', ǔ: 'u', ù: 'u', ǖ: 'v', ǘ: 'v', ǚ: 'v', ǜ: 'v', ü: 'v', ń: 'n', ň: 'n', ǹ: 'n' };
// "lǜ" -> "lv4": what espeak-ng's pinyin voice reads with the right tone
// (5 is the neutral tone).
function numbered(syllable) {
  let tone = 5;
  const letters = [...syllable].map((c) => { if (toneOf[c]) tone = toneOf[c]; return plain[c] || c; }).join('');
  return letters + tone;
}

// What espeak-ng reads for some lines: syllables, a comma inside a line, a
// full stop after each.
function spoken(lines) {
  return lines.map((line) => {
    const m = marks(line);
    let text = '';
    [...line].forEach((c, i) => {
      if (m[i]) text += (text && !text.endsWith(' ') ? ' ' : '') + numbered(m[i]);
      else if (/[，、；：\s]/.test(c) && text && !text.endsWith(', ')) text += ', ';
    });
    return text.replace(/[, ]+$/, '') + '.';
  }).join(' ');
}

const pinyinCell = (lines) => lines.map((line) => marks(line).map((s) => s || '_').join(' ')).join('|');

// Splits a text into lines at each full stop, question or exclamation mark,
// or at every comma too (poems: one line per half couplet).
function splitLines(text, atCommas) {
  const pattern = atCommas ? /[^，。？！；]+[，。？！；]/g : /[^。？！]+[。？！]/g;
  return text.match(pattern) || [];
}

function tsv(file, header, rows) {
  for (const row of rows) {
    for (const cell of row) if (/[\t\n\r]/.test(cell)) fail(`${file}: a cell holds a tab or line break`);
  }
  fs.writeFileSync(path.join(args.out, file), header.join('\n') + '\n' + rows.map((r) => r.join('\t')).join('\n') + '\n');
  console.log(`import.mjs: ${file}: ${rows.length} rows`);
}

// Chinese numerals for part names (一 … 九十九).
function numeral(n) {
  const d = ['', '一', '二', '三', '四', '五', '六', '七', '八', '九'];
  if (n < 10) return d[n];
  return (n >= 20 ? d[Math.floor(n / 10)] : '') + '十' + d[n % 10];
}

// A seeded generator, so that a rerun writes the same questions.
let seed = 20240601;
function random(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return Math.floor((seed / 2147483648) * n);
}

// ---- poems ----
const wanted = readTable('poems.tsv');
const tangSong = path.join(args.poetry, 'quantangshi');
const corpus = [];
for (const file of fs.readdirSync(tangSong)) {
  if (file.startsWith('poet.')) corpus.push(...JSON.parse(fs.readFileSync(path.join(tangSong, file), 'utf8')));
}
const found = wanted.map(([author, start, lines]) => {
  const poem = corpus.find((p) => p.author === author && p.paragraphs.join('').startsWith(start));
  if (!poem) fail(`poems.tsv: no poem of ${author} starting ${start}`);
  let text = poem.paragraphs.join('');
  if (Number(lines) > 0) text = splitLines(text, true).slice(0, Number(lines)).join('');
  return text;
});
const simplified = simplify(found);
const poems = wanted.map((w, i) => {
  const [, , , dynasty, title, author, taught] = w;
  const text = taught || simplified[i];
  if (taught && taught === simplified[i]) fail(`poems.tsv: ${title}: "taught" is the collection's own text`);
  return { title, dynasty, author, lines: splitLines(text, true) };
});
const speechName = (folder, n, part) => `${folder}-${n}-${part}`;
tsv('学古诗.tsv', [
  '# Ancient poems: written by import.sh (from poems.tsv, chinese-poetry,',
  '# opencc and pinyin-pro with pinyin-fixes.tsv); do not edit by hand. Row n',
  '# is the item movie Data/RES/gushi/<n>.dat: title, dynasty and author, then',
  '# each line with pinyin over every character, read aloud line by line.',
  '@key plain',
  '@speak sound/gushi cmn-latn-pinyin TitleFile TitleSay',
  '@speak sound/gushi cmn-latn-pinyin BodyFile BodySay',
  '@movie RES/gushi activities/chinese/VerseItem.qml',
  'ChineseName\t(Subtitle)\t(Lines)\t(Pinyin)\t(TitleSay)\t(BodySay)\t(TitleFile)\t(BodyFile)',
], poems.map((p, i) => [
  p.title, `${p.dynasty}·${p.author}`, p.lines.join('|'), pinyinCell(p.lines),
  spoken([p.title.replace(/（.*）/, ''), p.dynasty + '，' + p.author]), spoken(p.lines),
  speechName('gushi', i + 1, 't'), speechName('gushi', i + 1, 'b'),
]));

// ---- poem practice: four kinds of question, two per poem ----
const bare = (line) => line.replace(/[，。？！；]/g, '');
function choices(right, pool) {
  const others = [...new Set(pool.filter((x) => x !== right))];
  const picked = [];
  while (picked.length < 3) {
    const x = others.splice(random(others.length), 1)[0];
    if (x === undefined) fail(`not enough choices beside ${right}`);
    picked.push(x);
  }
  const at = random(4);
  picked.splice(at, 0, right);
  return { key: 'abcd'[at], picked };
}
const questions = [];
poems.forEach((p, i) => {
  const sameLength = (n) => poems.flatMap((q) => q.lines.map(bare)).filter((l) => [...l].length === n);
  const kinds = [i % 4, (i + 2) % 4];
  for (const kind of kinds) {
    const line = 2 * random(Math.floor(p.lines.length / 2));
    let topic, c;
    if (kind === 0) {
      topic = `《${p.title}》中，“${bare(p.lines[line])}”的下一句是？`;
      c = choices(bare(p.lines[line + 1]), sameLength([...bare(p.lines[line + 1])].length).filter((l) => !p.lines.map(bare).includes(l)));
    } else if (kind === 1) {
      const chars = [...bare(p.lines[line + 1])];
      const at = random(chars.length);
      const right = chars[at];
      chars[at] = '（ ）';
      topic = `${bare(p.lines[line])}，${chars.join('')}。括号里填哪个字？`;
      const pool = poems.flatMap((q) => [...q.lines.join('')]).filter((c2) => isHan(c2) && !p.lines.join('').includes(c2));
      c = choices(right, pool);
    } else if (kind === 2) {
      topic = `《${p.title}》的作者是谁？`;
      c = choices(p.author, poems.map((q) => q.author));
    } else {
      topic = `“${bare(p.lines[line])}”出自哪首诗？`;
      c = choices(`《${p.title}》`, poems.map((q) => `《${q.title}》`));
    }
    questions.push([topic, c.key, ...c.picked]);
  }
});
tsv('学古诗练习.tsv', [
  '# Poem practice: written by import.sh from the poem table (two questions a',
  '# poem: the next line, a missing character, the author or the title); do',
  '# not edit by hand. strkey is the letter of the right choice.',
  '@key base64',
  'Topic\tstrkey\tstra\tstrb\tstrc\tstrd',
], questions);

// ---- 弟子规: every section, four lines a part ----
const mengxue = path.join(args.poetry, 'mengxue');
const dizigui = JSON.parse(fs.readFileSync(path.join(mengxue, 'dizigui.json'), 'utf8'));
const dzgTexts = simplify(dizigui.content.flatMap((c) => [c.chapter, ...c.paragraphs]));
let cursor = 0;
const dzgRows = [];
for (const chapter of dizigui.content) {
  const name = dzgTexts[cursor++];
  const lines = chapter.paragraphs.map(() => {
    const phrases = dzgTexts[cursor++].split(' ');
    return phrases.map((ph, k) => ph + (k === phrases.length - 1 ? '。' : '，')).join('');
  });
  const parts = Math.ceil(lines.length / 4);
  for (let k = 0; k < parts; ++k) {
    const part = lines.slice(k * 4, k * 4 + 4);
    const title = parts > 1 ? `${name}（${numeral(k + 1)}）` : name;
    dzgRows.push([title, '弟子规', part.join('|'), pinyinCell(part), spoken([title.replace(/（.*）/, '')]), spoken(part)]);
  }
}
tsv('弟子规.tsv', [
  '# 弟子规, all eight sections in parts of four lines: written by import.sh',
  '# (chinese-poetry, opencc, pinyin-pro with pinyin-fixes.tsv); do not edit',
  '# by hand. Row n is the item movie Data/RES/dzg/<n>.dat.',
  '@key plain',
  '@speak sound/dzg cmn-latn-pinyin TitleFile TitleSay',
  '@speak sound/dzg cmn-latn-pinyin BodyFile BodySay',
  '@movie RES/dzg activities/chinese/VerseItem.qml',
  'ChineseName\t(Subtitle)\t(Lines)\t(Pinyin)\t(TitleSay)\t(BodySay)\t(TitleFile)\t(BodyFile)',
], dzgRows.map((r, i) => [...r, speechName('dzg', i + 1, 't'), speechName('dzg', i + 1, 'b')]));

// ---- 三字经: the whole text, four lines a page ----
const sanzijing = JSON.parse(fs.readFileSync(path.join(mengxue, 'sanzijing-traditional.json'), 'utf8'));
// The collection writes 苟 as its variant 茍, which reads otherwise.
const szjLines = simplify(sanzijing.paragraphs).map((line) => line.replaceAll('茍', '苟'));
const szjRows = [];
for (let k = 0; k * 4 < szjLines.length; ++k) {
  const part = szjLines.slice(k * 4, k * 4 + 4);
  szjRows.push([`三字经（${numeral(k + 1)}）`, `第 ${k + 1} 页`, part.join('|'), pinyinCell(part), spoken(part)]);
}
tsv('三字经.tsv', [
  '# 三字经, the whole text in pages of four lines: written by import.sh',
  '# (chinese-poetry, opencc, pinyin-pro with pinyin-fixes.tsv); do not edit',
  '# by hand. Row n is the page Data/RES/szj/<n>.dat that the classic\'s movie',
  '# turns to; its lines are read aloud one by one.',
  '@key plain',
  '@speak sound/szj cmn-latn-pinyin BodyFile BodySay',
  '@movie RES/szj activities/chinese/VerseItem.qml',
  'ChineseName\t(Subtitle)\t(Lines)\t(Pinyin)\t(BodySay)\t(BodyFile)',
], szjRows.map((r, i) => [...r, speechName('szj', i + 1, 'b')]));

// ---- stories and games of the text reader, one table per category ----
const storyFolders = {
  寓言故事: 'cstory', 童话故事: 'tonghua', 语文游戏: 'ywyx', 数学讲堂: 'sxjt', 数学游戏: 'sxyx', 图形天地: 'txtd',
  空间与方位: 'kjyfw', 布置与装扮: 'bzyzb', 趣味填色: 'qwts', 跟我学折纸: 'gwxzz', 七巧板: 'qqb',
};
const stories = readTable('stories.tsv');
for (const [category, folder] of Object.entries(storyFolders)) {
  const rows = stories.filter((r) => r[0] === category);
  if (rows.length === 0) continue;
  for (const r of rows) if (r.length !== 11) fail(`stories.tsv: ${r[1]}: needs 11 cells, has ${r.length}`);
  const header = [
    `# ${category}: written by import.sh from stories.tsv (our own words) with the`,
    '# pinyin espeak-ng reads (pinyin-pro with pinyin-fixes.tsv); do not edit by',
    `# hand. Row n is the item movie Data/RES/${folder}/<n>.dat: two pages of three`,
    '# sentences under a picture scene, read aloud one by one.',
    '@key plain',
  ];
  for (let k = 1; k <= 6; ++k) header.push(`@speak sound/${folder} cmn-latn-pinyin F${k} Say${k}`);
  header.push(`@movie RES/${folder} activities/chinese/StoryItem.qml`);
  const sayColumns = [1, 2, 3, 4, 5, 6].map((k) => `(Say${k})`).join('\t');
  const fileColumns = [1, 2, 3, 4, 5, 6].map((k) => `(F${k})`).join('\t');
  header.push(`ChineseName\t(Sky)\t(Scene1)\t(Scene2)\t(S1)\t(S2)\t(S3)\t(S4)\t(S5)\t(S6)\t${sayColumns}\t${fileColumns}`);
  tsv(`${category}.tsv`, header, rows.map((r, i) => [
    r[1], r[2], r[3], r[4], ...r.slice(5, 11), ...r.slice(5, 11).map((s) => spoken([s])),
    ...[1, 2, 3, 4, 5, 6].map((k) => `${folder}-${i + 1}-${k}`),
  ]));
}

// ---- connect the dots (快乐连线): the child joins numbered dots ----
const dots = readTable('dots.tsv');
for (const r of dots) {
  if (r.length !== 6) fail(`dots.tsv: ${r[0]}: needs 6 cells, has ${r.length}`);
  const inGrid = (p) => /^\d+,\d+$/.test(p) && p.split(',').every((v) => Number(v) <= 100);
  const points = r[3].split(' ');
  if (points.length < 3 || !points.every(inGrid)) {
    fail(`dots.tsv: ${r[0]}: dots are x,y pairs from 0 to 100, at least three`);
  }
}
tsv('快乐连线.tsv', [
  '# 快乐连线: written by import.sh from dots.tsv (our own pictures and words)',
  '# with the pinyin espeak-ng reads; do not edit by hand. Row n is the item',
  '# movie Data/RES/kllx/<n>.dat: numbered dots the child joins in order.',
  '@key plain',
  '@speak sound/kllx cmn-latn-pinyin F1 Say1',
  '@speak sound/kllx cmn-latn-pinyin F2 Say2',
  '@movie RES/kllx activities/chinese/DotsItem.qml',
  'ChineseName\t(Picture)\t(Sky)\t(Dots)\t(S1)\t(S2)\t(Say1)\t(Say2)\t(F1)\t(F2)',
], dots.map((r, i) => [...r.slice(0, 6), spoken([r[4]]), spoken([r[5]]), `kllx-${i + 1}-1`, `kllx-${i + 1}-2`]));

// ---- English stories, dialogues and games: English read aloud, Chinese under it ----
const englishCategories = {
  英语故事: { folder: 'estory', template: 'activities/chinese/StoryItem.qml', voices: ['en-us', 'en-us'] },
  趣味游戏: { folder: 'qwyx', template: 'activities/chinese/StoryItem.qml', voices: ['en-us', 'en-us'] },
  // Two people talk: the second one in another voice.
  轻松说口语: { folder: 'qssky', template: 'activities/english/DialogueItem.qml', voices: ['en-us', 'en-us+f3'] },
};
const english = readTable('english.tsv');
for (const r of english) {
  if (r.length !== 18) fail(`english.tsv: ${r[1]}: needs 18 cells, has ${r.length}`);
  if (!englishCategories[r[0]]) fail(`english.tsv: ${r[1]}: unknown category ${r[0]}`);
  for (const line of r.slice(6, 12)) if (!/^[\x20-\x7e]+$/.test(line)) fail(`english.tsv: ${r[1]}: "${line}" is not plain English`);
}
for (const [category, { folder, template, voices }] of Object.entries(englishCategories)) {
  const rows = english.filter((r) => r[0] === category);
  const header = [
    `# ${category}: written by import.sh from english.tsv (our own words); do not`,
    `# edit by hand. Row n is the item movie Data/RES/${folder}/<n>.dat: six English`,
    '# lines read aloud one by one, each with its Chinese under it.',
    '@key plain',
  ];
  for (let k = 1; k <= 6; ++k) header.push(`@speak sound/${folder} ${voices[(k - 1) % 2]} F${k} S${k}`);
  header.push(`@movie RES/${folder} ${template}`);
  const columns = (stem) => [1, 2, 3, 4, 5, 6].map((k) => `(${stem}${k})`).join('\t');
  header.push(`ChineseName\t(Title)\t(Sky)\t(Scene1)\t(Scene2)\t${columns('S')}\t${columns('T')}\t${columns('F')}`);
  tsv(`${category}.tsv`, header, rows.map((r, i) => [
    r[1], r[2], r[3], r[4], r[5], ...r.slice(6, 18), ...[1, 2, 3, 4, 5, 6].map((k) => `${folder}-${i + 1}-${k}`),
  ]));
}

// ---- tongue twisters: read line by line like the verses ----
const twisters = readTable('twisters.tsv').map(([title, text]) => ({ title, lines: text.split('|') }));
tsv('绕口令.tsv', [
  '# Tongue twisters: written by import.sh from twisters.tsv (old folk rhymes)',
  '# with pinyin-pro and pinyin-fixes.tsv; do not edit by hand. Row n is the',
  '# item movie Data/RES/rkl/<n>.dat, read line by line.',
  '@key plain',
  '@speak sound/rkl cmn-latn-pinyin TitleFile TitleSay',
  '@speak sound/rkl cmn-latn-pinyin BodyFile BodySay',
  '@movie RES/rkl activities/chinese/VerseItem.qml',
  'ChineseName\t(Subtitle)\t(Lines)\t(Pinyin)\t(TitleSay)\t(BodySay)\t(TitleFile)\t(BodyFile)',
], twisters.map((t, i) => [t.title, '绕口令', t.lines.join('|'), pinyinCell(t.lines), spoken([t.title]),
  spoken(t.lines), speechName('rkl', i + 1, 't'), speechName('rkl', i + 1, 'b')]));

// ---- idioms: kjframe is how long the item movie reads, in seconds ----
// Measured with the voice and rate of data/tools/speak.sh; the item movie
// (IdiomItem.qml) waits 300 ms before it starts and 600 ms after each part.
function spokenSeconds(text) {
  const wav = execFileSync('espeak-ng', ['-v', 'cmn-latn-pinyin', '-s', '135', '--stdout'], { input: text + '\n' });
  return Math.max(0, wav.length - 44) / (22050 * 2);
}
const idioms = readTable('idioms.tsv');
tsv('学成语.tsv', [
  '# Idioms: written by import.sh from idioms.tsv (our own explanations and',
  '# examples) with pinyin-pro and pinyin-fixes.tsv; do not edit by hand.',
  '# jieshi, liju and kjframe are read by the form; row n is the item movie',
  '# Data/RES/cy/<n>.dat, which reads the idiom, the explanation and the',
  '# example in turn, kjframe seconds in all.',
  '@key plain',
  '@speak sound/cy cmn-latn-pinyin F1 Say',
  '@speak sound/cy cmn-latn-pinyin F2 JieshiSay',
  '@speak sound/cy cmn-latn-pinyin F3 LijuSay',
  '@picture picture/cy ChineseName Emoji',
  '@movie RES/cy activities/chinese/IdiomItem.qml',
  'ChineseName\tjieshi\tliju\tkjframe\t(Pinyin)\t(Emoji)\t(Say)\t(JieshiSay)\t(LijuSay)\t(F1)\t(F2)\t(F3)',
], idioms.map(([idiom, jieshi, liju, emoji], i) => {
  const says = [spoken([idiom]), spoken([jieshi]), spoken([liju])];
  const seconds = 0.3 + says.reduce((sum, s) => sum + spokenSeconds(s) + 0.6, 0);
  return [idiom, jieshi, liju, String(Math.ceil(seconds)), marks(idiom).join(' '), emoji, ...says,
    `cy-${i + 1}-1`, `cy-${i + 1}-2`, `cy-${i + 1}-3`];
}));
