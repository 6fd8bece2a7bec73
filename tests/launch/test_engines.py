"""The browser game in the engines of phones' browsers: Chromium, WebKit and Firefox's, all under Xvfb."""

import collections
import json
import re
import time
import unittest

import chromium
from firefox import Firefox
from support import BUILD, PLAYER_IN_A_LEVEL, cell_at, drive, game_time, reference_picture, wait_for, wait_for_picture
import test_browser
from test_browser import RECORD, SAVE, SITE, QuietHandler, start_server, stored_item
from webkit import WebKit


class SiteHandler(QuietHandler):
    """The site, and an empty page of the same origin, where an engine can store before the game starts."""

    def do_GET(self):
        if self.path != "/empty":
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", "0")
        self.end_headers()


class ChromiumPage:
    """Headless Chromium as the other tests drive it, through the calls that WebKit and Firefox take too."""

    def __init__(self):
        self._browser = chromium.Chromium()
        self._tab = None

    def close(self):
        self._browser.close()

    def kill_and_restart(self):
        self._browser.kill_and_restart()

    def open(self, url, stored):
        self._tab = chromium.Tab(self._browser, f"if (!localStorage.length) Object.assign(localStorage, {json.dumps(stored)});")
        self._tab.call("Page.navigate", url=url)

    def reload(self):
        self._tab.call("Page.reload")

    def evaluate(self, expression):
        return self._tab.evaluate(expression)

    def press(self, at):
        self._tab.touch("Start", at)

    def move(self, at):
        self._tab.touch("Move", at)

    def release(self):
        self._tab.touch("End")

    def screenshot(self):
        return self._tab.screenshot()

    def errors(self):
        return self._browser.errors()

    def console(self):
        return self._browser.console()

    def requests(self):
        return self._browser.requests()


class EngineTest:
    """What each engine must do with the game. `Engine` opens a page and plays it, in the device's pixels."""

    Engine = None
    name = None

    def setUp(self):
        self.server = start_server(self, SITE, SiteHandler)
        self.address = f"http://127.0.0.1:{self.server.server_port}/"
        self.started = time.monotonic()
        self.page = self.Engine()
        self.addCleanup(self.page.close)

    def tearDown(self):
        print(f"{time.monotonic() - self.started:.1f} s ... ", end="", flush=True)
        # WebKitGTK's driver tells nothing of the page's console or requests.
        if isinstance(self.page, WebKit):
            return
        self.assertEqual(self.page.errors(), [])
        logged = [line for line in self.page.console() if line.startswith("Error: ")]
        self.assertEqual([line for line in logged if not re.search(test_browser.BrowserTest.expected_errors, line)], [])
        self.assertEqual([url for url in self.page.requests() if not url.startswith((self.address, "data:", "blob:"))], [])

    def wait_until_started(self):
        wait_for(lambda: self.page.evaluate("!!document.querySelector('#cover.lifted')"), "the game to start")

    def play(self, seconds):
        self.page.evaluate(game_time(seconds))

    def stored_record(self):
        return json.loads(json.loads(self.page.evaluate(stored_item(SAVE)))[RECORD])

    def drop(self):
        """Opens a level as an earlier build saved it, drops a stack, and gives the picture after it."""
        board = drive("state", profile=PLAYER_IN_A_LEVEL)["board"]
        self.page.open(self.address, {SAVE: json.dumps({RECORD: json.dumps(PLAYER_IN_A_LEVEL)})})
        self.wait_until_started()
        wait_for_picture(self.page.screenshot, reference_picture(profile=PLAYER_IN_A_LEVEL), self.name)

        start, end = board["trayAt"][2], cell_at(board, 0, 0)["at"]
        self.page.press(start)
        for at in ([(a + b) / 2 for a, b in zip(start, end)], end):
            self.play(0.05)
            self.page.move(at)
        self.play(0.05)
        self.page.release()
        dropped = reference_picture("drop 2 0 0", "settle", profile=PLAYER_IN_A_LEVEL)
        wait_for_picture(self.page.screenshot, dropped, f"{self.name}-drop")
        return dropped

    def assert_kept(self, dropped, name):
        self.wait_until_started()
        wait_for_picture(self.page.screenshot, dropped, f"{self.name}-{name}")
        record = self.stored_record()
        self.assertEqual(record["savedRandomStacks"], ["YYY", "GGB", ""])
        self.assertEqual(cell_at({"cells": record["savedLevelProgress"]["mapData"]}, 0, 0)["TS"], "RR")

    def test_it_plays_a_drop_that_looks_as_the_drivers_and_keeps_it_over_a_reload(self):
        dropped = self.drop()
        self.page.reload()
        self.assert_kept(dropped, "reloaded")

    def test_a_drop_outlives_the_whole_browser_killed_two_seconds_later(self):
        if not hasattr(self.page, "kill_and_restart"):
            self.skipTest("this driver's browser keeps nothing beyond its session")
        dropped = self.drop()
        time.sleep(2)
        self.page.kill_and_restart()
        self.page.open(self.address, {})
        self.assert_kept(dropped, "restarted")

    def test_a_first_visit_downloads_each_file_once(self):
        self.page.open(self.address, {})
        self.wait_until_started()
        wait_for(lambda: self.page.evaluate("!!navigator.serviceWorker.controller"), "the service worker")
        downloads = collections.Counter(
            (path.split("?")[0] or "index.html") for path, status in self.server.answered if status == 200
        )
        size = sum((SITE / name).stat().st_size * count for name, count in downloads.items() if name != "empty")
        print(f"{size} bytes ... ", end="", flush=True)
        self.assertEqual({name: count for name, count in downloads.items() if count > 1}, {})
        self.assertGreaterEqual(downloads.keys(), {"index.html", "cellvane.js", "cellvane.wasm", "assets.pack", "later.pack"})


class ChromiumTest(EngineTest, unittest.TestCase):
    Engine, name = ChromiumPage, "chromium"


class WebKitTest(EngineTest, unittest.TestCase):
    Engine, name = WebKit, "webkit"


class FirefoxTest(EngineTest, unittest.TestCase):
    Engine, name = Firefox, "firefox"

    def test_a_private_window_says_once_that_the_progress_goes_when_it_closes(self):
        told = "[Storage] The browser keeps this progress only until its window closes"
        private = Firefox(private=True)
        self.addCleanup(private.close)
        for page in (self.page, private):
            page.open(self.address, {})
            # Reloaded, it says nothing more.
            for load in ("first", "reloaded"):
                wait_for(lambda: page.evaluate("!!document.querySelector('#cover.lifted')"), "the game to start")
                page.evaluate(game_time(3))
                (BUILD / "launch").mkdir(exist_ok=True)
                page.screenshot().save(BUILD / "launch" / f"firefox-{'private' if page is private else 'window'}-{load}.png")
                page.reload()
        self.assertEqual([sum(told in line for line in page.console()) for page in (self.page, private)], [0, 1])
        self.assertEqual(private.errors(), [])
