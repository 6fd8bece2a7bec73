"""The desktop game in a real window. Run it under xvfb-run, with a screen of at least 1280x1300."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

from support import BIN, BUILD, PLAYER_IN_A_LEVEL, SIZE, cell_at, drive, reference_picture, wait_for_picture


def xdotool(*words):
    return subprocess.check_output(["xdotool", *map(str, words)], text=True, timeout=60).strip()


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home = self.folder / "Quendal/Cellvane"

    def start(self, program=BIN / "cellvane", **environment):
        # No such sound driver exists, so this is also a machine with no sound device.
        environment = {**os.environ, "XDG_DATA_HOME": str(self.folder), "ALSOFT_DRIVERS": "none", **environment}
        game = subprocess.Popen([program], env=environment, cwd="/", stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.communicate)
        self.addCleanup(game.kill)
        return game

    def install(self):
        subprocess.run(["cmake", "--install", BUILD / "release", "--prefix", self.folder], check=True, capture_output=True)
        return self.folder / "bin/cellvane"

    def assert_refuses(self, game, reason):
        said = game.communicate(timeout=60)[1].splitlines()
        self.assertEqual(game.returncode, 1)
        self.assertRegex(said[-1], f"^cellvane: .*{reason}")

    def test_an_installed_game_plays_a_drop_with_the_mouse_and_saves_it_on_sigterm(self):
        board = drive("state", profile=PLAYER_IN_A_LEVEL, home=self.home)["board"]
        game = self.start(self.install())
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Cellvane$")
        xdotool("windowmove", "--sync", window, 0, 0, "windowsize", window, *SIZE)

        def picture():
            return ImageGrab.grab((0, 0, *SIZE), xdisplay=os.environ["DISPLAY"])

        wait_for_picture(picture, reference_picture(profile=PLAYER_IN_A_LEVEL), "window")
        self.assert_refuses(self.start(), "already running")

        target = cell_at(board, 0, 0)["at"]
        for words in (["mousemove", *board["trayAt"][2]], ["mousedown", 1], ["mousemove", *target], ["mouseup", 1]):
            xdotool(*words)
            time.sleep(0.2)
        xdotool("mousemove", 1200, 0)
        wait_for_picture(picture, reference_picture("drop 2 0 0", "settle", profile=PLAYER_IN_A_LEVEL), "window-drop")

        game.terminate()
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertEqual(drive("state", home=self.home)["board"]["tray"], ["YYY", "GGB", ""])

    def test_what_is_missing_is_named(self):
        self.assert_refuses(self.start(DISPLAY="", WAYLAND_DISPLAY=""), "no display")
        self.assert_refuses(self.start(SDL_VIDEODRIVER="dummy"), "OpenGL")
        program = self.install()
        (self.folder / "share/cellvane/assets.pack").unlink()
        self.assert_refuses(self.start(program), "data is missing")
