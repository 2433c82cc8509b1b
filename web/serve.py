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
}
# beadshop.0123456789ab.wasm: the content decides the name, so the file never changes.
HASHED_NAME = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root: Path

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
        file = self.root / name
        return file if file.is_file() else None

    def respond(self, with_body: bool):
        file = self.file_for(self.path)
        if file is None:
            self.send_error(404)
            return
        accepted = {part.split(';', 1)[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        body_file, encoding = file, None
        for name, suffix in ENCODINGS:
            copy = file.with_name(file.name + suffix)
            if name in accepted and copy.is_file():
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
