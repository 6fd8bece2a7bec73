"""WebKitGTK under Xvfb, the engine of every browser on an iPhone, driven by its WebDriver."""

import io
import json
import os
import shutil
import signal
import tempfile
import time
import warnings
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.proxy import Proxy
from selenium.webdriver.remote.remote_connection import RemoteConnection
from selenium.webdriver.webkitgtk.options import Options

from support import SIZE, wait_for

# WebKitGTK cannot pretend to a phone's density, so one CSS pixel is one of the device's.
DENSITY = 1
BROWSER = Path(__file__).with_name("webkit_browser.py")


class BrowserOptions(Options):
    @property
    def default_capabilities(self):
        # The driver would take the name for its own MiniBrowser's, which this browser is not.
        return {key: value for key, value in super().default_capabilities.items() if key != "browserName"}


class WebKit:
    """A page in one window of a browser that keeps its data in a folder of its own, as a phone's does. Positions
    are in the device's pixels, as the driver's are."""

    def __init__(self):
        # Each call waits at most this long, also for a driver that hangs.
        RemoteConnection.set_timeout(180)
        self._data = Path(tempfile.mkdtemp())
        self._start()

    def _start(self):
        options = BrowserOptions()
        options.binary_location = str(BROWSER)
        options.add_argument(f"--data={self._data}")
        # Whatever is not for this machine goes to a port where nothing listens.
        nowhere = "127.0.0.1:9"
        options.proxy = Proxy({"proxyType": "manual", "httpProxy": nowhere, "sslProxy": nowhere, "noProxy": ["127.0.0.1"]})
        with warnings.catch_warnings():
            # Debian's Selenium warns of the way it starts this driver itself.
            warnings.simplefilter("ignore", DeprecationWarning)
            self._driver = webdriver.WebKitGTK(
                executable_path="/usr/bin/WebKitWebDriver", options=options, service_log_path=os.devnull
            )
        self._driver.set_script_timeout(120)
        self._driver.set_page_load_timeout(120)
        wait_for(self._fits_the_screen, "the window's size", seconds=30)

    def _fits_the_screen(self):
        """Whether the page has the size of the screen, and if not, sizes the window, which includes a frame."""
        width, height = self.evaluate("[innerWidth, innerHeight]")
        window = self._driver.get_window_rect()
        self._driver.set_window_rect(width=window["width"] + SIZE[0] - width, height=window["height"] + SIZE[1] - height)
        return (width, height) == SIZE

    def close(self):
        self._driver.quit()
        shutil.rmtree(self._data, ignore_errors=True)

    def kill_and_restart(self):
        """Ends all of the browser's processes at once, as a phone's system does, and starts it on the same data."""
        os.killpg(int((self._data / "pid").read_text()), signal.SIGKILL)
        self._driver.service.stop()
        self._start()

    def open(self, url, stored):
        """Opens the page with these items already in its localStorage, as a returning player's browser has.

        This driver cannot run a script before the page's own, so they are stored from an empty page of the site."""
        self._driver.get(url + "empty")
        self.evaluate(f"localStorage.length || Object.assign(localStorage, {json.dumps(stored)})")
        self._driver.get(url)

    def reload(self):
        self._driver.refresh()

    def evaluate(self, expression):
        return self._driver.execute_script(f"return (async () => ({expression}))()")

    # WebKitGTK's driver makes mouse events of a touch, so this is the mouse that it is honest about.
    def press(self, at):
        self._pointer(lambda mouse: mouse.move_to_location(*self._css(at)).pointer_down())

    def move(self, at):
        self._pointer(lambda mouse: mouse.move_to_location(*self._css(at)))

    def release(self):
        self._pointer(lambda mouse: mouse.pointer_up())

    def _pointer(self, step):
        # Now and then this driver fails an action with no message. The driver keeps which buttons are down, so
        # an action tried again presses or lets go of none twice.
        for attempt in range(3):
            actions = ActionBuilder(self._driver, mouse=PointerInput(interaction.POINTER_MOUSE, "mouse"))
            step(actions.pointer_action)
            try:
                return actions.perform()
            except WebDriverException:
                if attempt == 2:
                    raise
                time.sleep(0.5)

    @staticmethod
    def _css(at):
        return [round(side / DENSITY) for side in at]

    def screenshot(self):
        return Image.open(io.BytesIO(self._driver.get_screenshot_as_png())).convert("RGB")
