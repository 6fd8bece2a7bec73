"""The browser game's figures, in Chromium on a phone's profile: a mid-range phone's processor (four times slower
than this machine's), 1.6 Mbps down and 150 ms of latency, from a server on this machine that compresses with gzip
as static hosts do. The first visit starts with nothing kept; the second has no connection at all. WebKit, which every
browser on an iPhone is, cannot be slowed through its driver, so only what it downloads before its first frame is
measured there.

    bench/web/measure.py [--json] SITE
"""

import collections
import functools
import gzip
import http.server
import json
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/launch"))
from chromium import Chromium, Tab  # noqa: E402

PROFILE = {"latency": 150, "downloadThroughput": 1_600_000 / 8, "uploadThroughput": 750_000 / 8}
CPU_SLOWDOWN = 4
BUDGETS = [
    ("web_kb_before_first_frame", 600, "gzipped, on the wire, until the cover lifts"),
    ("web_kb_before_first_frame_webkit", 600, "the same in WebKit, its bodies only"),
    ("web_seconds_to_play", 4.5, "until the cover lifts, on the phone's profile"),
    ("web_seconds_to_play_offline", 2, "the same, on a second visit with no connection"),
]

# Notes when the cover lifts, and what had come over the wire by then.
LIFT = """new MutationObserver((_, observer) => {
    if (!document.getElementById('cover')?.classList.contains('lifted')) return;
    observer.disconnect();
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    window.lifted = { seconds: performance.now() / 1000, bytes: entries.reduce((sum, e) => sum + e.transferSize, 0) };
}).observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });"""


# In WebKit, once the game shows: what the page had asked for by then, by the page's clock. It asks for the later
# pack as the game shows.
WEBKIT_ASKED = """(() => {
    if (!document.querySelector('#cover.lifted')) return null;
    const entries = performance.getEntriesByType('resource');
    const later = entries.find((entry) => entry.name.includes(document.body.dataset.later));
    const asked = entries.filter((entry) => !later || entry.startTime < later.startTime);
    return asked.map((entry) => new URL(entry.name).pathname + new URL(entry.name).search);
})()"""


class GzipHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = Path(self.translate_path(self.path))
        # A host compresses the page it serves for a folder's address too.
        if path.is_dir() and self.path.split("?")[0].endswith("/"):
            path /= "index.html"
        if not path.is_file() or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 6)
        self.server.sent.append((self.path, len(body)))
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return None


def visit(browser, address, network=True):
    tab = Tab(browser, LIFT)
    tab.call("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
    if network:
        tab.call("Network.emulateNetworkConditions", offline=False, **PROFILE)
    tab.call("Page.navigate", url=address)
    deadline = time.monotonic() + 120
    while not (lifted := tab.evaluate("window.lifted")):
        assert time.monotonic() < deadline, "the game did not start"
        assert not tab.evaluate("document.querySelector('#cover p:not([hidden])')?.id"), "the game failed"
        time.sleep(0.05)
    return tab, lifted


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser closed in the middle of a download.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def start_server(site):
    server = QuietServer(("127.0.0.1", 0), functools.partial(GzipHandler, directory=site))
    server.sent = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_port}/"


def webkit_kb_before_first_frame(site):
    """The page and the files that it had asked for when the game showed, each time that it asked."""
    from webkit import WebKit

    server, address = start_server(site)
    browser = WebKit()
    try:
        browser._driver.get(address)
        deadline = time.monotonic() + 120
        while (asked := browser.evaluate(WEBKIT_ASKED)) is None:
            assert time.monotonic() < deadline, "the game did not start in WebKit"
            time.sleep(0.05)
    finally:
        browser.close()
        server.shutdown()
        server.server_close()
    times = collections.Counter(["/", *asked])
    total = 0
    for path, size in server.sent:
        if times[path] > 0:
            times[path] -= 1
            total += size
    return round(total / 1000, 1)


def measure(site):
    server, address = start_server(site)
    browser = Chromium()
    try:
        tab, first = visit(browser, address)
        # The service worker keeps the build once the game runs, and then takes the page over.
        deadline = time.monotonic() + 120
        while not tab.evaluate("!!navigator.serviceWorker.controller"):
            assert time.monotonic() < deadline, "the service worker kept nothing"
            time.sleep(0.2)
        tab.close()
        server.shutdown()
        server.server_close()
        _, offline = visit(browser, address, network=False)
    finally:
        browser.close()
    return {
        "web_kb_before_first_frame": round(first["bytes"] / 1000, 1),
        "web_seconds_to_play": round(first["seconds"], 2),
        "web_seconds_to_play_offline": round(offline["seconds"], 2),
        "web_kb_before_first_frame_webkit": webkit_kb_before_first_frame(site),
    }


def main():
    as_json = sys.argv[1] == "--json"
    figures = measure(sys.argv[-1])
    if as_json:
        print(json.dumps(figures))
        return
    for key, most, what in BUDGETS:
        verdict = "OVER" if figures[key] > most else "ok"
        print(f"{key:<28}{figures[key]:>10.4g}{most:>9}  {verdict:<6}{what}")


if __name__ == "__main__":
    main()
