"""The browser game in headless Chromium, with a phone's screen and touches."""

import functools
import gzip
import http.server
import json
import math
import re
import shutil
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

from chromium import Chromium, Tab
from support import BUILD, PLAYER_IN_A_LEVEL, cell_at, drive, reference_picture, wait_for, wait_for_picture

SITE = BUILD / "web"
ROOT = BUILD.parent
SAVE = "cellvane.save"
RECORD = "com.quendal.cellvane"

# The game takes its seed from here, and so offers the same stacks in every run.
FIXED_CHANCE = "{ let n = 1; crypto.getRandomValues = (a) => (a.forEach((_, i) => (a[i] = n = (n * 75) % 65537)), a); }"
FAILED_WRITES = "|Writing failed|could not be (written|stored)"
NO_LOCKS = "delete Navigator.prototype.locks;"
COUNT_ASKS_TO_KEEP = """window.asksToKeep = 0;
    StorageManager.prototype.persist = async () => (++asksToKeep, true);"""
BLOCK_STORAGE = """for (const name of ['localStorage', 'indexedDB'])
    Object.defineProperty(window, name, { get() { throw new DOMException('blocked'); } });"""


def stored_once(text):
    """What an earlier build left in localStorage, where the page finds it on its first visit."""
    return f"if (location.protocol === 'http:' && !localStorage.length) localStorage['{SAVE}'] = {json.dumps(text)};"


def stored_item(name):
    """What the page has stored under that name, once its writes have ended."""
    return f"""(async () => {{
        while (storage.writing || storage.due.size) await new Promise((later) => setTimeout(later, 10));
        const items = storage.database.transaction('items').objectStore('items');
        const latest = items.openCursor(IDBKeyRange.bound([{json.dumps(name)}], [{json.dumps(name)}, []]), 'prev');
        return new Promise((done) => (latest.onsuccess = () => done(latest.result?.value ?? null)));
    }})()"""


IN_A_LEVEL = stored_once(json.dumps({RECORD: json.dumps(PLAYER_IN_A_LEVEL)}))
PLAYER_AT_HOME = {"isOldUser": True, "currentLevel": 3, "ingameCurrency": 100}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves as a host should: a file asked for by the hash of its content may be kept for good."""

    def log_message(self, *_):
        pass

    def send_response(self, code, message=None):
        super().send_response(code, message)
        self.server.answered.append((self.path.lstrip("/"), code))
        kept = code == 200 and "?" in self.path
        self.send_header("Cache-Control", "max-age=31536000, immutable" if kept else "no-cache")

    def send_head(self):
        self.server.asked.append(self.path.lstrip("/"))
        return super().send_head()


def start_server(test, directory, handler=QuietHandler, port=0):
    """Serves the folder for the length of the test, and notes what is asked of it in `asked`, and the answers'
    statuses in `answered`."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=directory))
    server.asked = []
    server.answered = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    test.addCleanup(server.server_close)
    test.addCleanup(server.shutdown)
    return server


def serve(test, handler=QuietHandler):
    """Serves the site on a port of its own for the length of the test, and gives its address."""
    return f"http://127.0.0.1:{start_server(test, SITE, handler).server_port}/"


class GameTab(Tab):
    def message(self):
        """The id of what the page shows over the game, if anything."""
        return self.evaluate("document.querySelector('#cover:not(.lifted) > [id]:not([hidden])')?.id")

    def notices(self):
        """What the page itself shows beside the game and its cover."""
        return self.evaluate(
            "[...document.body.children].filter((e) => !e.hidden && !['game', 'keyboard', 'cover', ''].includes(e.id)).map((e) => e.id)"
        )

    def wait_until_lifted(self):
        wait_for(lambda: self.evaluate("!!document.querySelector('#cover.lifted')"), "the game to start")
        return self

    def storage_failures(self):
        """How often the game has found that it cannot save."""
        self.play_for(0.1)
        return sum("Writing failed" in line for line in self._browser.console())

    def wait_until_started(self):
        self.wait_until_lifted().play_for(6)
        return self

    def stored_record(self):
        return json.loads(json.loads(self.evaluate(stored_item(SAVE)))[RECORD])

    def set_hidden(self, hidden):
        self.evaluate(
            f"""Object.defineProperty(document, 'hidden', {{ value: {json.dumps(hidden)}, configurable: true }});
                document.dispatchEvent(new Event('visibilitychange'))"""
        )

    def record(self):
        """The player's record as it is now: hiding the page saves it."""
        self.set_hidden(True)
        self.set_hidden(False)
        return self.stored_record()


def best_drop(record, board):
    """From where to where to drag, so that a stack lands beside the most tiles of its colour."""
    stacks = {tuple(cell_at(board, **cell["CP"])["at"]): cell["TS"] for cell in record["savedLevelProgress"]["mapData"]}
    neighbour = 1.1 * math.dist(cell_at(board, 0, 0)["at"], cell_at(board, 1, 0)["at"])

    def tiles_beside(at, color):
        return sum(len(s) - len(s.rstrip(color)) for other, s in stacks.items() if math.dist(at, other) < neighbour)

    offers = [(start, stack) for start, stack in zip(board["trayAt"], record["savedRandomStacks"]) if stack]
    return max((tiles_beside(at, stack[-1]), start, at) for start, stack in offers for at in stacks if not stacks[at])[1:]


class BrowserTest(unittest.TestCase):
    # The chain traces its normal work at this level.
    expected_errors = "Clear Path By|needs waiting"

    def setUp(self):
        self.site = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.site)
        shutil.copytree(SITE, self.site, dirs_exist_ok=True)
        self.server = self.serve()
        self.address = f"http://127.0.0.1:{self.server.server_port}/"
        self.browser = Chromium()
        self.addCleanup(self.browser.close)

    def serve(self, port=0):
        """Serves the copy of the site, which a test may damage."""
        return start_server(self, self.site, port=port)

    def build_file(self, name):
        """The file of the build that the page asks for by that name, with its address."""
        address = re.search(rf'"({re.escape(name)}\?\w+)"', (self.site / "index.html").read_text())[1]
        return self.site / name, address

    def kept_by_the_service_worker(self, tab):
        wait_for(lambda: tab.evaluate("!!navigator.serviceWorker.controller"), "the service worker")

    def tearDown(self):
        self.assert_quiet(self.browser)

    def assert_quiet(self, browser):
        """Nothing was thrown or logged as an error but what the test expects, and nothing left this machine."""
        self.assertEqual(browser.errors(), [])
        logged = [line for line in browser.console() if line.startswith("Error: ")]
        self.assertEqual([line for line in logged if not re.search(self.expected_errors, line)], [])
        self.assertEqual([url for url in browser.requests() if not url.startswith((self.address, "data:", "blob:"))], [])

    def open(self, before_scripts="", browser=None, new_window=False):
        tab = GameTab(browser or self.browser, FIXED_CHANCE + before_scripts, new_window)
        tab.call("Page.navigate", url=self.address)
        return tab

    def drag_onto_the_middle(self, tab, ending="End"):
        board = drive("state", profile=PLAYER_IN_A_LEVEL)["board"]
        tab.drag(board["trayAt"][2], cell_at(board, 0, 0)["at"], ending)
        tab.play_for(1.5)

    def test_what_comes_before_the_first_frame_is_small(self):
        index = (SITE / "index.html").read_text()
        first = ["index.html"] + [a.split("?")[0] for a in re.findall(r'(?:href|src|data-\w+)="([^"]+\?\w+)"', index)]
        self.assertEqual(sorted(set(first)), ["assets.pack", "cellvane.js", "cellvane.wasm", "index.html", "later.pack"])
        first.remove("later.pack")
        size = sum(len(gzip.compress((SITE / name).read_bytes(), 6)) for name in set(first))
        print(f"{size} bytes gzipped ... ", end="", flush=True)
        # At most 600 kB may come over the wire before the first frame: this leaves room for the headers.
        self.assertLessEqual(size, 590_000)

    def test_a_second_visit_with_no_connection_plays_the_kept_build_and_comes_back_online(self):
        tab = self.open(IN_A_LEVEL).wait_until_started()
        self.kept_by_the_service_worker(tab)
        tab.close()
        self.server.shutdown()
        self.server.server_close()
        offline = self.open().wait_until_started()
        self.assertEqual(offline.record()["savedRandomStacks"], ["YYY", "GGB", "RR"])
        wait_for_picture(offline.screenshot, reference_picture(profile=PLAYER_IN_A_LEVEL), "browser-offline")
        # Later, the page comes from the network again.
        back = self.serve(self.server.server_port)
        offline.call("Page.reload")
        offline.wait_until_started()
        self.assertEqual(back.asked[0], "")
        # Chromium reports the failed requests of the visit with no connection.
        self.browser.events.clear()

    def test_a_new_build_is_taken_on_the_next_visit_and_kept_alone(self):
        tab = self.open().wait_until_started()
        self.kept_by_the_service_worker(tab)
        kept = tab.evaluate("caches.keys()")
        # The same program with another icon is another build.
        with tempfile.TemporaryDirectory() as folder:
            icon = Path(folder) / "icon.svg"
            icon.write_text((ROOT / "assets/icon/icon.svg").read_text().replace("<svg", "<svg data-build='2'", 1))
            build = [f"-DSITE={folder}/site", f"-DICON={icon}", f"-DPROGRAM={BUILD}/wasm/bin", f"-DDATA={BUILD}/release/share/cellvane"]
            subprocess.run(["cmake", *build, "-DRSVG_CONVERT=rsvg-convert", "-P", ROOT / "src/hosts/web/site.cmake"], check=True)
            shutil.copytree(f"{folder}/site", self.site, dirs_exist_ok=True)
        tab.call("Page.reload")
        tab.wait_until_started()
        wait_for(lambda: tab.evaluate("caches.keys()") not in ([], kept), "the new build to be kept")
        self.assertEqual(len(tab.evaluate("caches.keys()")), 1)

        tab.close()
        self.server.shutdown()
        self.server.server_close()
        offline = self.open().wait_until_started()
        self.assertIn("data-build='2'", offline.evaluate("document.querySelector('#cover img').src"))
        self.browser.events.clear()

    def test_a_kept_file_that_is_damaged_or_missing_is_fetched_again(self):
        tab = self.open().wait_until_started()
        self.kept_by_the_service_worker(tab)
        _, wasm = self.build_file("cellvane.wasm")
        _, pack = self.build_file("assets.pack")
        for damage in (f"cache.put('{wasm}', new Response('not a program'))", f"cache.delete('{pack}')"):
            with self.subTest(damage):
                tab.evaluate(f"(async () => {{ const cache = await caches.open((await caches.keys())[0]); await {damage}; }})()")
                tab.call("Page.reload")
                self.assertIsNone(tab.wait_until_started().message())

    def test_with_no_room_for_the_build_it_plays_from_the_network(self):
        tab = GameTab(self.browser, FIXED_CHANCE)
        tab.call("Storage.overrideQuotaForOrigin", origin=self.address.rstrip("/"), quotaSize=100_000)
        tab.call("Page.navigate", url=self.address)
        tab.wait_until_started()
        tab.play_for(3)
        tab.call("Page.reload")
        self.assertIsNone(tab.wait_until_started().message())
        self.assertFalse(tab.evaluate("!!navigator.serviceWorker.controller"))

    def test_a_file_that_fails_to_download_or_is_damaged_offers_to_try_again(self):
        def cut_short(file):
            file.write_bytes(file.read_bytes()[:-1000])

        def changed(file):
            damaged = bytearray(file.read_bytes())
            damaged[len(damaged) // 2] ^= 0xFF
            file.write_bytes(damaged)

        def of_another_build(file):
            script = file.read_bytes()
            file.write_bytes(script[:-1] + b"\n")

        cases = [("cellvane.wasm", Path.unlink), ("cellvane.wasm", changed), ("assets.pack", cut_short), ("assets.pack", changed),
                 ("cellvane.js", cut_short), ("cellvane.js", of_another_build)]
        for name, damage in cases:
            with self.subTest(name=name, damage=damage.__name__):
                file, _ = self.build_file(name)
                whole = file.read_bytes()
                damage(file)
                # A browser of its own, which has not kept the build yet.
                browser = Chromium()
                self.addCleanup(browser.close)
                tab = self.open(browser=browser)
                wait_for(lambda: tab.message() == "broken", "the message")
                file.write_bytes(whole)
                tab.evaluate("document.querySelector('#broken a').click()")
                tab.wait_until_started()
                browser.close()

    def test_a_new_player_wins_level_one_and_finds_it_won_after_a_reload(self):
        board = drive("state")["board"]
        tab = self.open(COUNT_ASKS_TO_KEEP).wait_until_started()
        # The browser is asked to keep the storage once the player has won, when it is likelier to agree.
        self.assertEqual(tab.evaluate("asksToKeep"), 0)
        for _ in range(40):
            record = tab.record()
            if record["currentLevel"] > 0:
                break
            if record["savedLevelProgress"]:
                tab.drag(*best_drop(record, board))
            tab.play_for(3)
        self.assertEqual(tab.stored_record()["currentLevel"], 1)
        self.assertEqual(tab.evaluate("asksToKeep"), 1)

        tab.call("Page.reload")
        tab.wait_until_started()
        found = tab.record()
        self.assertEqual(found["currentLevel"], 1)
        self.assertEqual(found["timeStampInSeconds_firstTimeOpen"], record["timeStampInSeconds_firstTimeOpen"])

    def test_it_looks_like_the_desktop_game_also_after_a_lost_context_and_a_resize(self):
        tab = self.open(IN_A_LEVEL).wait_until_started()
        reference = reference_picture(profile=PLAYER_IN_A_LEVEL)
        wait_for_picture(tab.screenshot, reference, "browser")

        tab.evaluate("window.loser = element('game').getContext('webgl2').getExtension('WEBGL_lose_context'); loser.loseContext()")
        tab.play_for(0.5)
        self.assertTrue(tab.evaluate("element('game').getContext('webgl2').isContextLost()"))
        tab.evaluate("loser.restoreContext()")
        tab.play_for(0.5)
        wait_for_picture(tab.screenshot, reference, "browser-restored")

        tab.resize((1320, 960))
        reference = reference_picture(profile=PLAYER_IN_A_LEVEL, size=(720, 960))
        wait_for_picture(lambda: tab.screenshot().crop((300, 0, 1020, 960)), reference, "browser-wide")

    def test_it_keeps_to_the_safe_area_and_takes_the_browsers_back(self):
        tab = self.open(IN_A_LEVEL).wait_until_started()
        phone = {"profile": PLAYER_IN_A_LEVEL, "size": (585, 1266), "notch": True}
        tab.resize(phone["size"])
        tab.call("Emulation.setSafeAreaInsetsOverride", insets={"top": 47, "bottom": 34})
        wait_for_picture(tab.screenshot, reference_picture(**phone), "browser-notch")

        self.assertTrue(drive("back", "settle", "state", **phone)["popups"])
        tab.tap((5, 640))
        for backs in (1, 2):
            tab.evaluate("history.back()")
            wait_for_picture(tab.screenshot, reference_picture(*("back", "settle") * backs, **phone), f"browser-back{backs}")

    def test_the_keyboard_reports_a_corrected_word_as_backspaces_and_text(self):
        tab = self.open().wait_until_started()
        tab.evaluate("typed = []; game.text = (text) => typed.push(text); game.backspace = () => typed.push(-1)")
        tab.evaluate("keyboard.show(true)")
        tab.call("Input.imeSetComposition", text="Zoe", selectionStart=3, selectionEnd=3)
        tab.call("Input.insertText", text="Zoë")
        self.assertEqual(tab.evaluate("typed"), ["Zoe", -1, "ë"])

    def test_a_cancelled_touch_lets_go_and_a_second_finger_is_ignored(self):
        board = drive("state", profile=PLAYER_IN_A_LEVEL)["board"]
        tab = self.open(IN_A_LEVEL).wait_until_started()
        self.drag_onto_the_middle(tab, ending="Cancel")
        self.assertEqual(tab.record()["savedRandomStacks"], ["YYY", "GGB", "RR"])

        first, second = board["trayAt"][:2]
        tab.touch("Start", first)
        tab.touch("Start", first, second)
        tab.touch("Move", cell_at(board, 0, 1)["at"], cell_at(board, 0, -1)["at"])
        tab.touch("End")
        tab.play_for(1)
        record = tab.record()
        self.assertEqual(record["savedRandomStacks"], ["", "GGB", "RR"])
        self.assertEqual(cell_at({"cells": record["savedLevelProgress"]["mapData"]}, 0, 1)["TS"], "YYY")

    def test_sound_starts_with_the_first_touch(self):
        tab = self.open("AudioContext = class extends AudioContext { constructor(o) { super(o); window.sound = this; } };")
        tab.wait_until_started()
        self.assertEqual(tab.evaluate("sound.state"), "suspended")
        tab.tap((270, 1000))
        wait_for(lambda: tab.evaluate("sound.state") == "running", "sound")

    def test_a_slow_download_shows_its_progress(self):
        tab = self.open()
        tab.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=300_000, uploadThroughput=-1)
        wait_for(lambda: tab.message() == "loading" and 0.1 < tab.evaluate("document.querySelector('progress').value") < 0.9, "the bar")

    def test_without_webgl_it_says_so(self):
        tab = self.open("HTMLCanvasElement.prototype.getContext = () => null;")
        wait_for(lambda: tab.message() == "no-webgl", "the message")

    def test_with_storage_blocked_it_plays_and_only_the_game_says_that_it_cannot_save(self):
        self.expected_errors += FAILED_WRITES
        tab = self.open(BLOCK_STORAGE).wait_until_lifted()
        self.assertEqual(tab.notices(), [])
        wait_for(tab.storage_failures, "the failure")
        tab.play_for(2)
        tab.set_hidden(True)
        tab.set_hidden(False)
        self.assertEqual(tab.notices(), [])
        self.assertEqual(tab.storage_failures(), 1)
        self.assertIsNone(tab.message())

    def test_what_full_storage_refuses_is_saved_once_there_is_room(self):
        self.expected_errors += FAILED_WRITES
        tab = GameTab(self.browser, FIXED_CHANCE)
        origin = self.address.rstrip("/")
        tab.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=1)
        tab.call("Page.navigate", url=self.address)
        wait_for(tab.storage_failures, "the failure")
        tab.wait_until_started()
        self.assertIsNone(tab.evaluate(f"storage.versions.get('{SAVE}') ?? null"))
        tab.call("Storage.overrideQuotaForOrigin", origin=origin)
        self.assertGreater(tab.record()["ingameCurrency"], 0)

    def test_what_an_earlier_build_kept_is_carried_over_once_and_never_over_a_later_save(self):
        tab = self.open(IN_A_LEVEL).wait_until_started()
        self.drag_onto_the_middle(tab)
        self.assertEqual(tab.record()["savedRandomStacks"], ["YYY", "GGB", ""])
        # A tab of the earlier build saves once more.
        tab.evaluate(f"localStorage['{SAVE}'] = {json.dumps(json.dumps({RECORD: json.dumps({'isOldUser': True})}))}")
        tab.call("Page.reload")
        tab.wait_until_started()
        dropped = reference_picture("drop 2 0 0", "settle", profile=PLAYER_IN_A_LEVEL)
        wait_for_picture(tab.screenshot, dropped, "browser-carried-once")

    def test_an_unreadable_save_is_kept_aside(self):
        tab = self.open(stored_once('{"cut sho')).wait_until_started()
        self.assertEqual(tab.record()["currentLevel"], 0)
        self.assertEqual(tab.evaluate(stored_item(f"{SAVE}.unreadable.1")), '{"cut sho')

    def test_a_second_tab_waits_for_the_first_and_goes_on_from_its_progress(self):
        first = self.open(IN_A_LEVEL).wait_until_started()
        second = self.open()
        wait_for(lambda: second.message() == "open-elsewhere", "the message")
        first.call("Page.bringToFront")
        self.drag_onto_the_middle(first)
        first.close()
        self.assertEqual(second.wait_until_started().record()["savedRandomStacks"], ["YYY", "GGB", ""])

    def test_a_tab_left_for_another_page_lets_another_play_and_reads_its_progress_on_coming_back(self):
        board = drive("state", profile=PLAYER_IN_A_LEVEL)["board"]
        first = self.open(IN_A_LEVEL).wait_until_started()
        second = self.open()
        wait_for(lambda: second.message() == "open-elsewhere", "the message")
        first.call("Page.bringToFront")
        self.drag_onto_the_middle(first)
        first.call("Page.navigate", url="about:blank")

        second.call("Page.bringToFront")
        self.assertEqual(second.wait_until_started().record()["savedRandomStacks"], ["YYY", "GGB", ""])
        second.drag(board["trayAt"][0], cell_at(board, 0, 1)["at"])
        second.play_for(1.5)
        history = first.call("Page.getNavigationHistory")
        first.call("Page.navigateToHistoryEntry", entryId=history["entries"][history["currentIndex"] - 1]["id"])
        wait_for(lambda: first.message() == "open-elsewhere", "the message on coming back")
        second.close()
        self.assertEqual(first.wait_until_started().record()["savedRandomStacks"], ["", "GGB", ""])
        second_played = reference_picture("drop 2 0 0", "settle", "drop 0 0 1", "settle", profile=PLAYER_IN_A_LEVEL)
        wait_for_picture(first.screenshot, second_played, "browser-came-back")
        self.assertIsNone(first.message())
        self.assertEqual([e for e in self.browser.events if e.get("method") == "Page.backForwardCacheNotUsed"], [])

    def test_without_locks_a_tab_that_is_behind_stops_and_overwrites_nothing(self):
        self.expected_errors += FAILED_WRITES
        first = self.open(NO_LOCKS + IN_A_LEVEL).wait_until_started()
        first.set_hidden(True)
        second = self.open(NO_LOCKS).wait_until_started()
        self.drag_onto_the_middle(second)
        second.record()
        first.call("Page.bringToFront")
        self.assertEqual(first.record()["savedRandomStacks"], ["YYY", "GGB", ""])
        self.assertEqual(first.message(), "played-elsewhere")

    def test_two_tabs_on_screen_never_finish_a_purchase_that_did_not_last(self):
        self.expected_errors += FAILED_WRITES
        at_home = stored_once(json.dumps({RECORD: json.dumps(PLAYER_AT_HOME)}))
        shop = drive("tap AddCoins", "settle", "state", profile=PLAYER_AT_HOME)["controls"]
        sheet = drive("tap AddCoins", "settle", "tap Small Golds Package", "settle", "state", profile=PLAYER_AT_HOME)["controls"]
        centre = {c["name"]: (c["rect"][0] + c["rect"][2] / 2, c["rect"][1] + c["rect"][3] / 2) for c in shop + sheet}

        def tap(tab, *names):
            """Taps each while the game shows, and not the page's message that may take its place."""
            for name in names:
                if tab.message() is None:
                    tab.tap(centre[name])
                    tab.play_for(1.5)

        # The second tab takes no lock: its browser has none, or it has not waited for the first's.
        for locks in ("", NO_LOCKS):
            with self.subTest(first="without locks" if locks else "with locks"):
                browser = Chromium()
                self.addCleanup(browser.close)
                first = self.open(locks + at_home, browser, new_window=True).wait_until_started()
                # The first opens the shop while it is up to date; then the second starts from its progress and buys.
                tap(first, "AddCoins")
                second = self.open(NO_LOCKS, browser, new_window=True).wait_until_started()
                self.assertEqual([tab.evaluate("document.visibilityState") for tab in (first, second)], ["visible"] * 2)
                tap(second, "AddCoins", "Small Golds Package", "Confirm")
                self.assertEqual(second.record()["ingameCurrency"], 700)

                # The first, now behind, buys too: it says so at its first write, and no purchase of its is finished.
                tap(first, "Small Golds Package", "Confirm")
                first.play_for(1)
                self.assertEqual(first.message(), "played-elsewhere")
                completed = [line for line in browser.console() if line.startswith("IAP ---------- Purchased Completed")]
                self.assertEqual(len(completed), 1)
                # Going on there, it has the second's purchase.
                first.evaluate("document.querySelector('#played-elsewhere a').click()")
                self.assertEqual(first.wait_until_started().record()["ingameCurrency"], 700)
                self.assert_quiet(browser)
