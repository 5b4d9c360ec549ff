#!/usr/bin/env python3
"""Finishes the browser build's folder: the list of packs the page downloads
(AssetBundles/WebGL/index.json, with each file's size for the progress bar), a gzip copy of
every file that compresses, and the download size."""
import gzip
import json
import os
import sys


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        print('site_index: usage: site_index.py SITE_FOLDER', file=sys.stderr)
        return 2
    site = sys.argv[1]
    packs = os.path.join(site, 'AssetBundles', 'WebGL')
    files = []
    for folder, _, names in os.walk(packs):
        for name in names:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, packs)
            if rel == 'index.json' or name.endswith('.gz') or name.startswith('.'):
                continue
            files.append({'path': rel.replace(os.sep, '/'), 'size': os.path.getsize(path)})
    if not files:
        print(f'site_index: no packs in {packs}', file=sys.stderr)
        return 1
    files.sort(key=lambda f: f['path'])
    with open(os.path.join(packs, 'index.json'), 'w') as out:
        json.dump({'files': files}, out, separators=(',', ':'))

    raw = sent = 0
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith('.gz'):
                if not os.path.exists(path[:-3]):
                    os.remove(path)  # left from an older build
                continue
            data = open(path, 'rb').read()
            packed = gzip.compress(data, compresslevel=9, mtime=0)
            raw += len(data)
            if len(packed) < len(data) * 0.95:
                with open(path + '.gz', 'wb') as out:
                    out.write(packed)
                sent += len(packed)
            else:
                if os.path.exists(path + '.gz'):
                    os.remove(path + '.gz')
                sent += len(data)
    mb = 1024 * 1024
    print(f'web: download size {sent / mb:.1f} MB ({raw / mb:.1f} MB unpacked)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
