#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 as a static host should: the .br or .gz copy of a file when
the browser takes it (with Content-Encoding), a year of caching for names that carry a content hash
and revalidation for everything else. Prints the address once listening.

    serve.py SITE_FOLDER [PORT]   (PORT 0 picks a free one)
"""
import http.server
import mimetypes
import re
import sys
from pathlib import Path

CONTENT_TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
}
# beadshop.0123456789ab.wasm: the content decides the name, so the file never changes.
# The longest file name a folder takes.
NAME_MAX = 255
HASHED_NAME = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def quiet(line: str):
    """One plain line about a client's request, where a traceback would otherwise be."""
    print(f'web/serve: {line}', file=sys.stderr, flush=True)


def is_file(path: Path) -> bool:
    """Whether `path` names a file to serve; a name the file system refuses (too long) names none."""
    try:
        return path.is_file()
    except OSError:
        return False


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root: Path

    def handle(self):
        # A client that goes (a closed tab, a lost network) is no fault of the server's.
        try:
            super().handle()
        except ConnectionError:
            quiet(f'a client left before {self.path.split("?", 1)[0]} was sent')

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def file_for(self, address: str):
        path = address.split('?', 1)[0].split('#', 1)[0]
        if path.endswith('/'):
            path += 'index.html'
        # Only names of the site's own top folder: no traversal, no compressed copies asked for by name.
        name = path.lstrip('/')
        if '/' in name or '\\' in name or name.startswith('.') or name.endswith(('.br', '.gz')):
            return None
        if any(len(part.encode()) > NAME_MAX for part in name.split('/')):
            quiet(f'a name of {len(name.encode())} bytes is longer than a file name can be; answered 404')
            return None
        file = self.root / name
        return file if is_file(file) else None

    def respond(self, with_body: bool):
        file = self.file_for(self.path)
        if file is None:
            self.send_error(404)
            return
        accepted = {part.split(';', 1)[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        body_file, encoding = file, None
        for name, suffix in ENCODINGS:
            copy = file.with_name(file.name + suffix)
            if name in accepted and is_file(copy):
                body_file, encoding = copy, name
                break
        body = body_file.read_bytes()
        self.send_response(200)
        self.send_header('Content-Type', CONTENT_TYPES.get(file.suffix) or mimetypes.guess_type(file.name)[0]
                         or 'application/octet-stream')
        self.send_header('Content-Length', str(len(body)))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        immutable = HASHED_NAME.search(file.name)
        self.send_header('Cache-Control', 'public, max-age=31536000, immutable' if immutable else 'no-cache')
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    SiteHandler.root = Path(sys.argv[1]).resolve()
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), SiteHandler)
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
