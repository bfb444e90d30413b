#!/usr/bin/env python3
"""A small static server for the browser game: serve.py FOLDER [PORT] [HOST], on 127.0.0.1:8080.

Python's own file server, with the types a browser insists on (WebAssembly, the app manifest) and
no caching beyond what the service worker keeps, so a rebuilt game is seen at the next reload."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".json": "application/json",
        ".data": "application/octet-stream",
        ".tar": "application/x-tar",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if "-q" not in sys.argv:
            super().log_message(format, *args)


def main():
    args = [a for a in sys.argv[1:] if a != "-q"]
    folder = args[0] if args else "."
    port = int(args[1]) if len(args) > 1 else 8080
    host = args[2] if len(args) > 2 else "127.0.0.1"
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
    print(f"serving {folder} on http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
