#!/usr/bin/python3
"""Writes the served site of the browser build from the linker's outputs and the page's files.

The script and the module get names that carry a hash of their content, so a cached copy of one
can never meet the other from another build; the page learns those names, and the service worker
its cache version and file list, from what this step writes into them. A language's own font is a
file of its own, named after the language and its content, which the page fetches only once that
language is chosen and the service worker keeps only once it has been. Every text file and font is
also written compressed (.br and .gz) for servers that send those as they are.
"""
import argparse
import gzip
import hashlib
import json
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

COMPRESSED_SUFFIXES = {'.html', '.js', '.wasm', '.webmanifest', '.ttf'}
# The icon sides the manifest names; web/WebTarget.cmake draws these and the touch and tab ones.
MANIFEST_ICON_SIDES = (192, 512)


def hashed_name(source: Path) -> str:
    digest = hashlib.sha256(source.read_bytes()).hexdigest()[:12]
    return f'{source.stem}.{digest}{source.suffix}'


def fill(template: str, values: dict) -> str:
    for key, value in values.items():
        marker = f'@{key}@'
        if marker not in template:
            sys.exit(f'web/site.py: the template has no {marker}')
        template = template.replace(marker, value)
    return template


def png_chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def repacked_png(data: bytes) -> bytes:
    """The same PNG with its image data deflated at zlib's best level, which the icon writer's own
    deflate falls well short of: the icons are part of the first download."""
    chunks, image, at = [], b'', 8
    while at < len(data):
        (length,) = struct.unpack('>I', data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b'IDAT':
            image += body
        else:
            chunks.append((kind, body))
        at += 12 + length
    rows = png_chunk(b'IDAT', zlib.compress(zlib.decompress(image), 9))
    out = data[:8]
    for kind, body in chunks:
        if kind == b'IEND':
            out += rows
        out += png_chunk(kind, body)
    return out


def compress(file: Path, brotli: str) -> None:
    data = file.read_bytes()
    file.with_name(file.name + '.gz').write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    subprocess.run([brotli, '--force', '--best', f'--output={file}.br', str(file)], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--module', type=Path, required=True, help="the linker's folder: beadshop.js, beadshop.wasm")
    parser.add_argument('--page', type=Path, required=True, help='web/: index.html, single-copy.js, sw.js, manifest.webmanifest')
    parser.add_argument('--icons', type=Path, required=True, help='icon-SIDE.png files')
    parser.add_argument('--brotli', required=True, help='the brotli program')
    parser.add_argument('--fonts', type=Path, required=True,
                        help="the cut fonts: latin.ttf, which is in the module, and CODE.ttf for a language's own")
    parser.add_argument('--out', type=Path, required=True)
    options = parser.parse_args()

    if options.out.exists():
        shutil.rmtree(options.out)
    options.out.mkdir(parents=True)

    files = {}
    for role, source in (('script', options.module / 'beadshop.js'), ('module', options.module / 'beadshop.wasm')):
        name = hashed_name(source)
        shutil.copyfile(source, options.out / name)
        files[role] = {'name': name, 'bytes': source.stat().st_size}
    files['fonts'] = {}
    for font in sorted(options.fonts.glob('*.ttf')):
        if font.stem == 'latin':
            continue
        name = hashed_name(font).replace(font.stem, f'font-{font.stem}', 1)
        shutil.copyfile(font, options.out / name)
        files['fonts'][font.stem] = {'name': name, 'bytes': font.stat().st_size}
    icons = sorted(path.name for path in options.icons.glob('icon-*.png'))
    for icon in icons:
        (options.out / icon).write_bytes(repacked_png((options.icons / icon).read_bytes()))

    manifest = json.loads((options.page / 'manifest.webmanifest').read_text())
    manifest['icons'] = [{'src': f'icon-{side}.png', 'sizes': f'{side}x{side}', 'type': 'image/png'}
                         for side in MANIFEST_ICON_SIDES]
    for icon in manifest['icons']:
        if icon['src'] not in icons:
            sys.exit(f"web/site.py: the manifest's {icon['src']} was not drawn")
    (options.out / 'manifest.webmanifest').write_text(json.dumps(manifest, indent=2) + '\n')

    page = fill((options.page / 'index.html').read_text(), {'FILES': json.dumps(files)})
    (options.out / 'index.html').write_text(page)
    shutil.copyfile(options.page / 'single-copy.js', options.out / 'single-copy.js')

    # Everything the page needs offline; the version changes whenever any of it does.
    cached = ['./', 'single-copy.js', files['script']['name'], files['module']['name'], 'manifest.webmanifest', *icons]
    version = hashlib.sha256()
    for name in ['index.html', *cached[1:]]:
        version.update(name.encode() + b'\0' + (options.out / name).read_bytes())
    for font in files['fonts'].values():
        version.update(font['name'].encode() + b'\0')
    on_use = [font['name'] for font in files['fonts'].values()]
    worker = fill((options.page / 'sw.js').read_text(),
                  {'VERSION': version.hexdigest()[:12], 'FILES': json.dumps(cached), 'ON_USE': json.dumps(on_use)})
    (options.out / 'sw.js').write_text(worker)

    for file in options.out.iterdir():
        if file.suffix in COMPRESSED_SUFFIXES or file.name == 'sw.js':
            compress(file, options.brotli)


if __name__ == '__main__':
    main()
