#!/usr/bin/env python3
"""Cuts the browser build's fonts (those of packs/gui/pack.json) down to the characters the
game can show: every text of the text tables and the pack sources, and what a typed save name
may use (Latin with its accents, Greek, Cyrillic, Vietnamese, punctuation, kana, full-width
forms; in the face of the "Korean" group the 2,350 Hangul syllables of KS X 1001, in that of
the "CJK" group the common characters of GB 2312 level 1, Big5 level 1 and JIS level 1).
A collection keeps all its faces in order, so the font library's face numbers stay right; the
faces the library does not use (packs/gui/Fonts.blob) keep only ASCII. Writes each font under
its own file name into OUT; does nothing for a font whose output is newer than it, the texts
and this script.
  subset_fonts.py --root REPO --out DIR
"""
import argparse
import glob
import json
import os
import sys

BLOCKS = [(0x20, 0x7e), (0xa0, 0x24f), (0x370, 0x3ff), (0x400, 0x52f), (0x1e00, 0x1eff), (0x2000, 0x206f),
          (0x20a0, 0x20cf), (0x2100, 0x218f), (0x2190, 0x21ff), (0x2460, 0x24ff), (0x25a0, 0x25ff),
          (0x3000, 0x303f), (0x3040, 0x30ff), (0x3130, 0x318f), (0xff00, 0xffef)]


def texts(root):
    files = glob.glob(os.path.join(root, 'localization', 'tables', '*.json'))
    files += glob.glob(os.path.join(root, 'packs', '**', '*.json'), recursive=True)
    chars = set()

    def walk(v):
        if isinstance(v, str):
            chars.update(v)
        elif isinstance(v, dict):
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    for f in files:
        with open(f, encoding='utf-8') as src:
            walk(json.load(src))
    return files, {ord(c) for c in chars}


def decoded(tables):
    """Every character that the double-byte codes of the tables (codec, leads, trails) stand for."""
    found = set()
    for codec, leads, trails in tables:
        for lead in leads:
            for trail in trails:
                try:
                    found.update(ord(c) for c in bytes([lead, trail]).decode(codec))
                except UnicodeDecodeError:
                    pass
    return found


def common_ideographs():
    return decoded([('gb2312', range(0xb0, 0xd8), range(0xa1, 0xff)),
                    ('big5', range(0xa4, 0xc7), list(range(0x40, 0x7f)) + list(range(0xa1, 0xff))),
                    ('euc_jp', range(0xb0, 0xd0), range(0xa1, 0xff))])


def common_hangul():
    return decoded([('euc_kr', range(0xb0, 0xc9), range(0xa1, 0xff))])


def fonts_of(root):
    """(path, name, faces in use) of every font the gui pack copies."""
    with open(os.path.join(root, 'packs', 'gui', 'pack.json'), encoding='utf-8') as f:
        generators = json.load(f)['generate']
    with open(os.path.join(root, 'packs', 'gui', 'Fonts.blob'), encoding='utf-8') as f:
        library = json.load(f)['fonts']
    out = []
    for g in generators:
        if g.get('generator') != 'file' or g.get('kind') != 'font':
            continue
        path = next((p for p in g['paths'] if os.path.isfile(p)), None)
        if not path:
            raise FileNotFoundError('none of ' + ', '.join(g['paths']))
        faces = {}
        for group, v in library.items():
            if v.get('file') == g['name']:
                faces.setdefault(v.get('face', 0), set()).add(group)
        out.append((path, faces))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--root', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    try:
        from fontTools import subset
        from fontTools.ttLib import TTCollection, TTFont
    except ImportError:
        print('subset_fonts: python3-fonttools is missing (scripts/setup installs it)', file=sys.stderr)
        return 1
    try:
        fonts = fonts_of(a.root)
    except (OSError, KeyError, ValueError) as e:
        print(f'subset_fonts: the gui pack\'s fonts cannot be found: {e}', file=sys.stderr)
        return 1
    sources, unicodes = texts(a.root)
    for lo, hi in BLOCKS:
        unicodes.update(range(lo, hi + 1))
    extra = {'Korean': common_hangul(), 'CJK': common_ideographs()}
    ascii_only = set(range(0x20, 0x7f))
    sources.append(os.path.join(a.root, 'packs', 'gui', 'pack.json'))
    sources.append(os.path.join(a.root, 'packs', 'gui', 'Fonts.blob'))
    os.makedirs(a.out, exist_ok=True)
    newest = max(os.path.getmtime(p) for p in sources + [os.path.abspath(__file__)])
    for font, used in fonts:
        out = os.path.join(a.out, os.path.basename(font))
        if os.path.exists(out) and os.path.getmtime(out) > max(newest, os.path.getmtime(font)):
            continue
        options = subset.Options()
        options.name_IDs = ['*']
        options.notdef_outline = True
        options.layout_features = ['*']
        faces = TTCollection(font).fonts if font.lower().endswith('.ttc') else [TTFont(font)]
        for number, face in enumerate(faces):
            cutter = subset.Subsetter(options)
            wanted = ascii_only
            if number in used:
                wanted = set(unicodes)
                for group in used[number]:
                    wanted |= extra.get(group, set())
            cutter.populate(unicodes=wanted)
            cutter.subset(face)
        if font.lower().endswith('.ttc'):
            collection = TTCollection()
            collection.fonts = faces
            collection.save(out + '.tmp')
        else:
            faces[0].save(out + '.tmp')
        os.replace(out + '.tmp', out)
        print(f'subset_fonts: {os.path.basename(font)} {os.path.getsize(font) / 1048576:.1f} MB -> '
              f'{os.path.getsize(out) / 1048576:.1f} MB', file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
