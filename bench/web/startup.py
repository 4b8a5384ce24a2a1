"""Start-up of the web page against a plain HTML page with the same controls
and the same font (bench/web/reference.html), in headless Chromium: from
navigation to interactive (the performance mark "pyrolune-running", set once
the program waits for its first input, or once the reference has its font and
focus), each page loaded RUNS times in a fresh tab with the cache off,
alternately. Prints the medians and the ratio, and what the page transfers
to start (gzip -9, as a server would send it).

A third page, the page with its program's main never called, is
interactive as soon as the program would start (the glue's own
noInitialRun): it shares the page's files, their compile and the
instantiation, so its time less the reference's is what the page costs
before main, and the page's time less its own is main up to the first wait.

    /usr/bin/python3 bench/web/startup.py build/web/site [RUNS]"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
from bidi import Chromium, Site  # noqa: E402

PAGES = (("Pyrolune", "index.html"), ("reference", "reference.html"),
         ("Pyrolune, main not called", "without-main.html"))
TRANSFERRED = ("pyrolune.wasm", "pyrolune.js", "index.html", "offline.js", "service-worker.js",
               "PyroluneSans-Regular.woff2", "PyroluneSans-Bold.woff2")


def start_time(browser, url):
    page = browser.new_page()
    try:
        page.cdp("Network.enable")
        page.cdp("Network.setCacheDisabled", cacheDisabled=True)
        # Each load from the server, never from the page's service worker.
        page.cdp("Network.setBypassServiceWorker", bypass=True)
        page.navigate(url)
        page.wait_for("document.documentElement && "
                      "document.documentElement.dataset.pyrolune === 'running'", url)
        return page.evaluate("performance.getEntriesByName('pyrolune-running')[0].startTime")
    finally:
        page.close()


def write_page_without_main(folder):
    """index.html, with the program made ready and never started."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as file:
        page = file.read()
    glue = '<script src="pyrolune.js"'
    if glue not in page:
        raise SystemExit("index.html loads no pyrolune.js")
    ready = ('<script>Module.noInitialRun = true; Module.onRuntimeInitialized = function() {'
             ' document.documentElement.dataset.pyrolune = "running";'
             ' performance.mark("pyrolune-running"); };</script>\n')
    with open(os.path.join(folder, "without-main.html"), "w", encoding="utf-8") as file:
        file.write(page.replace(glue, ready + glue, 1))


def gzip_size(path):
    with open(path, "rb") as file:
        return len(gzip.compress(file.read(), 9))


def main():
    site_folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    sizes = {name: (os.path.getsize(os.path.join(site_folder, name)),
                    gzip_size(os.path.join(site_folder, name))) for name in TRANSFERRED}
    for name, (plain, packed) in sizes.items():
        print(f"{name}: {plain} bytes, {packed} gzip")
    print(f"together: {sum(packed for _, packed in sizes.values())} bytes gzip")
    with tempfile.TemporaryDirectory(prefix="pyrolune-bench-") as folder:
        shutil.copytree(site_folder, folder, dirs_exist_ok=True)
        shutil.copy(os.path.join(os.path.dirname(__file__), "reference.html"), folder)
        write_page_without_main(folder)
        with Site(folder) as site, Chromium() as browser:
            start_time(browser, site.url + PAGES[0][1])  # warms the browser itself
            times = {name: [] for name, _ in PAGES}
            for _ in range(runs):
                for name, file in PAGES:
                    times[name].append(start_time(browser, site.url + file))
    medians = {name: statistics.median(values) for name, values in times.items()}
    with open("/proc/loadavg") as load:
        print(f"load average: {' '.join(load.read().split()[:3])}")
    print(f"| medians of {runs} | navigation to interactive, ms |")
    print("|---|---|")
    for name, median in medians.items():
        print(f"| {name} | {median:.1f} |")
    print(f"| Pyrolune ÷ reference | {medians['Pyrolune'] / medians['reference']:.2f} |")
    print(f"| Pyrolune, main not called ÷ reference |"
          f" {medians['Pyrolune, main not called'] / medians['reference']:.2f} |")


if __name__ == "__main__":
    main()
