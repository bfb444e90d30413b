#!/usr/bin/env python3
"""A small static server for the browser game: serve.py FOLDER [PORT] [HOST], on 127.0.0.1:8080.

Python's own file server, with the types a browser insists on (WebAssembly, the app manifest) and
no caching beyond what the service worker keeps, so a rebuilt game is seen at the next reload.
With --stats it also counts the bytes of every file it sends, for the browser test: GET
/__served answers them as JSON ({path: [requests, bytes]}); the folder has no such file."""
import functools
import http.server
import json
import sys
import threading

served = {}
served_lock = threading.Lock()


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

    def do_GET(self):
        if "--stats" in sys.argv and self.path == "/__served":
            with served_lock:
                body = json.dumps(served).encode()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def copyfile(self, source, outputfile):
        if "--stats" not in sys.argv:
            return super().copyfile(source, outputfile)
        path = self.path.split("?", 1)[0]
        sent = 0
        try:
            while True:
                chunk = source.read(64 * 1024)
                if not chunk:
                    break
                outputfile.write(chunk)
                sent += len(chunk)
        finally:
            with served_lock:
                count, total = served.get(path, (0, 0))
                served[path] = (count + 1, total + sent)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if "-q" not in sys.argv:
            super().log_message(format, *args)


def main():
    args = [a for a in sys.argv[1:] if a not in ("-q", "--stats")]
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
