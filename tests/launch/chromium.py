"""Headless Chromium as a phone, driven by the DevTools protocol over a pipe."""

import base64
import io
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile

from PIL import Image

from support import SIZE, end, game_time

DENSITY = 1.5
FLAGS = """--headless --remote-debugging-pipe --use-angle=swiftshader --enable-unsafe-swiftshader --no-first-run
    --disable-quic --disable-background-networking --disable-component-update --disable-sync
    --disable-dev-shm-usage --no-proxy-server""".split()


class Chromium:
    def __init__(self, *flags):
        self._flags = flags
        self._profile = tempfile.mkdtemp()
        self._start()

    def _start(self):
        self.events = []
        self._last_id = 0
        self._received = b""
        # The shell hands the pipes over as the descriptors 3 and 4, where Chromium expects them.
        command = ["sh", "-c", 'exec chromium "$@" 3<&0 4>&1 </dev/null >/dev/null 2>&1', "sh", *FLAGS, *self._flags]
        command += [f"--user-data-dir={self._profile}", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        self._process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0, start_new_session=True
        )

    def close(self):
        end(self._process)
        self._process.stdin.close()
        self._process.stdout.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def kill_and_restart(self):
        """Ends all of the browser's processes at once, as a phone's system does, and starts it on the same profile."""
        os.killpg(self._process.pid, signal.SIGKILL)
        with self._process:
            self._process.wait()
        self._start()

    def call(self, method, session=None, **params):
        self._last_id += 1
        message = {"id": self._last_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._process.stdin.write(json.dumps(message).encode() + b"\0")
        while (answer := self._receive()).get("id") != self._last_id:
            self.events.append(answer)
        assert "error" not in answer, (method, answer["error"])
        return answer["result"]

    def _receive(self):
        while b"\0" not in self._received:
            assert select.select([self._process.stdout], [], [], 120)[0], "Chromium does not answer"
            chunk = self._process.stdout.read(1 << 20)
            assert chunk, "Chromium has ended"
            self._received += chunk
        message, self._received = self._received.split(b"\0", 1)
        return json.loads(message)

    def _params_of(self, method):
        return [event["params"] for event in self.events if event.get("method") == method]

    def errors(self):
        """What the pages have thrown, or logged as an error."""
        return (
            self._params_of("Runtime.exceptionThrown")
            + [call["args"] for call in self._params_of("Runtime.consoleAPICalled") if call["type"] == "error"]
            + [added["entry"] for added in self._params_of("Log.entryAdded") if added["entry"]["level"] == "error"]
        )

    def console(self):
        return [str(call["args"][0].get("value")) for call in self._params_of("Runtime.consoleAPICalled")]

    def requests(self):
        return [sent["request"]["url"] for sent in self._params_of("Network.requestWillBeSent")]


class Tab:
    """Positions are in the device's pixels, as the driver's are."""

    def __init__(self, browser, before_scripts="", new_window=False):
        """A tab of a window of its own stays on screen beside the others, as in split screen."""
        self._browser = browser
        self._target = browser.call("Target.createTarget", url="about:blank", newWindow=new_window)["targetId"]
        self._session = browser.call("Target.attachToTarget", targetId=self._target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(f"{domain}.enable")
        self.resize(SIZE)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Page.addScriptToEvaluateOnNewDocument", source=before_scripts)

    def call(self, method, **params):
        return self._browser.call(method, self._session, **params)

    def close(self):
        self._browser.call("Target.closeTarget", targetId=self._target)

    def resize(self, size):
        width, height = (round(side / DENSITY) for side in size)
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=DENSITY, mobile=True)

    def evaluate(self, expression):
        answer = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        assert "exceptionDetails" not in answer, answer
        return answer["result"].get("value")

    def play_for(self, seconds):
        self.evaluate(game_time(seconds))

    def touch(self, phase, *positions):
        points = [{"id": finger, "x": x / DENSITY, "y": y / DENSITY} for finger, (x, y) in enumerate(positions)]
        self.call("Input.dispatchTouchEvent", type=f"touch{phase}", touchPoints=points)
        self.play_for(0.03)

    def drag(self, start, end, ending="End"):
        self.touch("Start", start)
        self.touch("Move", [(a + b) / 2 for a, b in zip(start, end)])
        self.touch("Move", end)
        self.touch(ending)

    def tap(self, position):
        self.touch("Start", position)
        self.touch("End")

    def screenshot(self):
        return Image.open(io.BytesIO(base64.b64decode(self.call("Page.captureScreenshot")["data"]))).convert("RGB")
