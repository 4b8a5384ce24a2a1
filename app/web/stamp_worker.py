"""Writes the page's service worker into the site folder: the worker's text
after a line naming the files it fetches at the first visit and the build's
version, a digest of the worker and every other file of the folder, so that
a build that changes any of them gives the worker a new cache.

    python3 stamp_worker.py SITE_FOLDER WORKER_JS FILE..."""

import hashlib
import json
import os
import sys

WORKER = "service-worker.js"


def version(folder, worker_text):
    digest = hashlib.sha256(worker_text.encode())
    for name in sorted(os.listdir(folder)):
        if name == WORKER:
            continue
        digest.update(name.encode() + b"\0")
        with open(os.path.join(folder, name), "rb") as file:
            digest.update(file.read())
    return digest.hexdigest()[:16]


def main():
    folder, template, precache = sys.argv[1], sys.argv[2], sys.argv[3:]
    missing = [name for name in precache
               if name != "./" and not os.path.isfile(os.path.join(folder, name))]
    if missing:
        raise SystemExit(f"stamp_worker.py: not in {folder}: {', '.join(missing)}")
    with open(template, encoding="utf-8") as source:
        text = source.read()
    stamp = (f"var VERSION = {json.dumps(version(folder, text))}, "
             f"PRECACHE = {json.dumps(precache)};\n")
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as written:
        written.write(stamp + text)


if __name__ == "__main__":
    main()
