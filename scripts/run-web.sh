#!/bin/sh
# Installs what is missing (the web group of scripts/install-deps.sh), builds
# Pyrolune's web page and serves its folder on 127.0.0.1, printing the
# address to open. Any static file server can serve build/web/site instead.
# PORT chooses the port.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web --target pyrolune pyrolune_page
port="${PORT:-8019}"
echo "Pyrolune: http://127.0.0.1:$port/ (Ctrl+C ends the server)"
exec python3 scripts/serve-web.py build/web/site "$port"
