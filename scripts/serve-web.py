"""Serves a folder on 127.0.0.1 with Python's own server, naming the types a
browser checks by name: WebAssembly must come as application/wasm for the
page to compile it while it downloads, whatever the machine's own table of
types says.

    python3 scripts/serve-web.py FOLDER PORT"""

import functools
import http.server
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript",
         ".webmanifest": "application/manifest+json", ".woff2": "font/woff2"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
