#!/usr/bin/env bash
# Builds the game for the browser and serves it on http://127.0.0.1:8080 (Ctrl+C stops it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
echo "open http://127.0.0.1:${WEB_PORT:-8080}/ in a browser"
exec python3 tools/web/serve.py build-web/site "${WEB_PORT:-8080}"
