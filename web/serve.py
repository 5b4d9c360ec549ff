#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 until stopped. A file with a .gz beside it goes out
compressed to a browser that takes gzip, so the download stays small."""
import argparse
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.json': 'application/json',
                      '': 'application/octet-stream'}

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + '.gz'
        if 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(path) and os.path.isfile(gz):
            f = open(gz, 'rb')
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--root', required=True)
    ap.add_argument('--verbose', action='store_true')
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.root, 'index.html')):
        print(f'serve: no index.html in {a.root}', file=sys.stderr)
        return 2
    os.chdir(a.root)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', a.port), Handler)
    except OSError as e:
        print(f'serve: cannot listen on 127.0.0.1:{a.port}: {e.strerror}', file=sys.stderr)
        return 1
    server.verbose = a.verbose
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
