"""The desktop game in a real window. Run it under xvfb-run, with a screen of 1280x1300, where the window is of SIZE."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import ImageGrab

from support import BIN, BUILD, PLAYER_IN_A_LEVEL, SIZE, cell_at, drive, reference_picture, wait_for_picture

DROP = ("drop 2 0 0", "settle")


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

    def expect_picture(self, name, *commands):
        """Waits until the window shows what the driver does after these commands."""

        def picture():
            place = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
            x, y = int(place["X"]), int(place["Y"])
            return ImageGrab.grab((x, y, x + SIZE[0], y + SIZE[1]), xdisplay=os.environ["DISPLAY"])

        wait_for_picture(picture, reference_picture(*commands, profile=PLAYER_IN_A_LEVEL), name)

    def start_and_drop_a_stack(self, program=BIN / "cellvane"):
        board = drive("state", profile=PLAYER_IN_A_LEVEL, home=self.home)["board"]
        game = self.start(program)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Cellvane$")
        self.expect_picture("window")
        xdotool("mousemove", "--window", self.window, *board["trayAt"][2], "mousedown", 1, "sleep", 0.2)
        xdotool("mousemove", "--window", self.window, *cell_at(board, 0, 0)["at"], "sleep", 0.2, "mouseup", 1)
        self.expect_picture("window-drop", *DROP)
        return game

    def assert_drop_is_saved(self):
        self.assertEqual(drive("state", home=self.home)["board"]["tray"], ["YYY", "GGB", ""])

    def test_an_installed_game_plays_a_drop_with_the_mouse_and_saves_it_on_sigterm(self):
        game = self.start_and_drop_a_stack(self.install())
        self.assert_refuses(self.start(), "already running")
        game.terminate()
        self.assertEqual(game.wait(timeout=60), 0)
        self.assert_drop_is_saved()

    def test_hiding_the_window_saves_and_escape_is_back(self):
        game = self.start_and_drop_a_stack()
        xdotool("windowunmap", "--sync", self.window, "sleep", 1, "windowmap", "--sync", self.window, "sleep", 1)
        xdotool("windowfocus", self.window, "sleep", 1, "key", "Escape")
        self.expect_picture("window-back", *DROP, "back", "settle")
        game.kill()
        game.wait()
        self.assert_drop_is_saved()

    def test_what_is_missing_is_named(self):
        self.assert_refuses(self.start(DISPLAY="", WAYLAND_DISPLAY=""), "no display")
        self.assert_refuses(self.start(SDL_VIDEODRIVER="dummy"), "OpenGL")
        program = self.install()
        (self.folder / "share/cellvane/assets.pack").unlink()
        self.assert_refuses(self.start(program), "data is missing")
