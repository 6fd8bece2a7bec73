"""Firefox ESR under Xvfb as a phone, driven by WebDriver BiDi over a web socket."""

import asyncio
import base64
import io
import json
import re
import os
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

import websockets
from PIL import Image

from support import SIZE, end, wait_for

DENSITY = 1.5
PREFERENCES = {
    "remote.active-protocols": 1,
    # Firefox refuses WebGL on a software renderer, and draws it only with a display.
    "webgl.force-enabled": True,
    "webgl.disable-fail-if-major-performance-caveat": True,
    # Touch events, as Firefox on a phone has them.
    "dom.w3c_touch_events.enabled": 1,
    # Whatever is not for this machine goes to a port where nothing listens.
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "127.0.0.1",
    # Firefox looks up the names of its own services, around the proxy: no name leads anywhere but here.
    "network.dns.forceResolve": "127.0.0.1",
    "network.trr.mode": 5,
    # Started again after a kill, it opens a tab of its own and not the pages that it had.
    "browser.sessionstore.resume_from_crash": False,
}


class Firefox:
    """A page of one tab. Positions are in the device's pixels, as the driver's are."""

    def __init__(self, private=False):
        """A private window's storage goes when it closes."""
        self._profile = Path(tempfile.mkdtemp())
        preferences = {**PREFERENCES, "browser.privatebrowsing.autostart": private}
        lines = (f"user_pref({json.dumps(name)}, {json.dumps(value)});\n" for name, value in preferences.items())
        (self._profile / "user.js").write_text("".join(lines))
        self._loop = asyncio.new_event_loop()
        self._start()

    def _start(self):
        log = self._profile / "firefox.log"
        command = ["firefox-esr", "--remote-debugging-port=0", "--profile", self._profile, "--no-remote", "--new-instance"]
        with log.open("w") as output:
            self._process = subprocess.Popen(
                command, stdin=subprocess.DEVNULL, stdout=output, stderr=output, start_new_session=True
            )
        try:

            def listening():
                assert self._process.poll() is None, f"Firefox has ended: {log.read_text()}"
                return re.search(r"WebDriver BiDi listening on (\S+)", log.read_text())

            self._socket = self._run(self._connect(wait_for(listening, "Firefox")[1] + "/session"))
            self._last_id = 0
            self.events = []
            self.call("session.new", capabilities={})
            self.call("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"])
            self._context = self.call("browsingContext.getTree")["contexts"][0]["context"]
            width, height = (round(side / DENSITY) for side in SIZE)
            viewport = {"width": width, "height": height}
            self.call("browsingContext.setViewport", context=self._context, viewport=viewport, devicePixelRatio=DENSITY)
        except BaseException:
            self._end()
            raise

    def close(self):
        self._run(self._socket.close())
        self._end()

    def kill_and_restart(self):
        """Ends all of the browser's processes at once, as a phone's system does, and starts it on the same profile."""
        os.killpg(self._process.pid, signal.SIGKILL)
        self._process.wait()
        self._run(self._socket.wait_closed())
        self._start()

    def _end(self):
        self._loop.close()
        end(self._process)
        shutil.rmtree(self._profile, ignore_errors=True)

    @staticmethod
    async def _connect(url):
        return await websockets.connect(url, max_size=None)

    def _run(self, work, seconds=120):
        return self._loop.run_until_complete(asyncio.wait_for(work, seconds))

    def call(self, method, **params):
        self._last_id += 1
        self._run(self._socket.send(json.dumps({"id": self._last_id, "method": method, "params": params})))
        while (answer := json.loads(self._run(self._socket.recv()))).get("id") != self._last_id:
            self.events.append(answer)
        assert answer["type"] == "success", (method, answer)
        return answer["result"]

    def open(self, url, stored):
        """Opens the page with these items already in its localStorage, as a returning player's browser has."""
        # It also runs in the tab's first empty document, which has no storage.
        store = f"""() => {{
            if (location.href === {json.dumps(url)} && !localStorage.length) Object.assign(localStorage, {json.dumps(stored)});
        }}"""
        self.call("script.addPreloadScript", functionDeclaration=store, contexts=[self._context])
        self.call("browsingContext.navigate", context=self._context, url=url, wait="complete")

    def reload(self):
        self.call("browsingContext.reload", context=self._context, wait="complete")

    def evaluate(self, expression):
        # The answer comes as JSON, which spares decoding WebDriver's own form of values.
        function = f"async () => JSON.stringify(await ({expression}))"
        target = {"context": self._context}
        answer = self.call("script.callFunction", functionDeclaration=function, target=target, awaitPromise=True)
        assert answer["type"] == "success", answer
        return json.loads(answer["result"]["value"]) if answer["result"]["type"] == "string" else None

    def press(self, at):
        self._finger(self._move(at), {"type": "pointerDown", "button": 0})

    def move(self, at):
        self._finger(self._move(at))

    def release(self):
        self._finger({"type": "pointerUp", "button": 0})

    def _finger(self, *actions):
        finger = {"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": actions}
        self.call("input.performActions", context=self._context, actions=[finger])

    @staticmethod
    def _move(at):
        return {"type": "pointerMove", "x": round(at[0] / DENSITY), "y": round(at[1] / DENSITY)}

    def screenshot(self):
        data = self.call("browsingContext.captureScreenshot", context=self._context)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def _entries(self):
        return [event["params"] for event in self.events if event.get("method") == "log.entryAdded"]

    def errors(self):
        """What the page has thrown, or logged as an error."""
        return [entry for entry in self._entries() if entry["level"] == "error"]

    def console(self):
        return [entry["text"] for entry in self._entries() if entry["type"] == "console"]

    def requests(self):
        sent = [event["params"] for event in self.events if event.get("method") == "network.beforeRequestSent"]
        return [each["request"]["url"] for each in sent]
