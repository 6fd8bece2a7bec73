"""The desktop game in a real window. Run it under xvfb-run, with a screen of 1280x1300, where the window is of SIZE."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import ImageGrab

from support import BIN, BUILD, PLAYER_IN_A_LEVEL, cell_at, drive, end, reference_picture, wait_for, wait_for_picture

DROP = ("drop 2 0 0", "settle")
# SDL draws its message box's button with a border of this colour.
BOX_BUTTON_BORDER = (140, 135, 129)


def xdotool(*words):
    return subprocess.check_output(["xdotool", *map(str, words)], text=True, timeout=60).strip()


def visible_window(title):
    """The visible window with this title, or None. xdotool's search by name passes over the title of SDL's message
    box, which is of a type of its own, and so every window is asked for its title."""

    def ask(*words):
        return subprocess.run(["xdotool", *words], capture_output=True, text=True, timeout=60).stdout

    return next((window for window in ask("search", "--onlyvisible", "--classname", ".*").split() if ask("getwindowname", window).strip() == title), None)


def grab_window(window):
    place = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    x, y, width, height = (int(place[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
    return ImageGrab.grab((x, y, x + width, y + height), xdisplay=os.environ["DISPLAY"])


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home = self.folder / "Quendal/Cellvane"

    def start(self, program=BIN / "cellvane", **environment):
        # No such sound driver exists, so this is also a machine with no sound device.
        environment = {**os.environ, "XDG_DATA_HOME": str(self.folder), "ALSOFT_DRIVERS": "none", **environment}
        game = subprocess.Popen([program], env=environment, cwd="/", stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.stderr.close)
        self.addCleanup(end, game)
        return game

    def install(self):
        subprocess.run(["cmake", "--install", BUILD / "release", "--prefix", self.folder], check=True, capture_output=True)
        return self.folder / "bin/cellvane"

    def assert_refuses(self, game, reason, box=None):
        """The game says why it cannot start and ends with 1. Where a desktop can draw it, it says so in a box
        too, which waits for the player: then the box is left in build/launch as `box`, to be looked at, and its
        OK is pressed."""
        shown = wait_for(lambda: game.poll() is not None or visible_window("Cellvane cannot start"), "an end or a box", 60)
        if shown is not True:
            self.assertIsNotNone(box, "a box where none belongs")
            self.press_ok(shown, box)
        said = game.communicate(timeout=60)[1].splitlines()
        self.assertEqual(game.returncode, 1)
        self.assertRegex(said[-1], f"^cellvane: .*{reason}")

    def press_ok(self, window, name):
        folder = BUILD / "launch"
        folder.mkdir(exist_ok=True)

        def button():
            picture = grab_window(window)
            picture.save(folder / f"{name}.png")
            pixels = picture.convert("RGB").getdata()
            border = [(at % picture.width, at // picture.width) for at, pixel in enumerate(pixels) if pixel == BOX_BUTTON_BORDER]
            xs, ys = zip(*border) if border else ((), ())
            return border and ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)

        x, y = wait_for(button, f"the button of the box {name}", 10)
        # As a player clicks: the box takes a button that is let go over it.
        xdotool("mousemove", "--window", window, x, y, "sleep", 0.2, "mousedown", 1, "sleep", 0.2, "mouseup", 1)

    def expect_picture(self, name, *commands):
        """Waits until the window shows what the driver does after these commands."""

        wait_for_picture(lambda: grab_window(self.window), reference_picture(*commands, profile=PLAYER_IN_A_LEVEL), name)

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
        self.assert_refuses(self.start(), "already running", box="box-already-running")
        game.terminate()
        self.assertEqual(game.wait(timeout=60), 0)
        self.assert_drop_is_saved()

    def test_hiding_the_window_saves_and_escape_is_back(self):
        game = self.start_and_drop_a_stack()
        xdotool("windowunmap", "--sync", self.window, "sleep", 1, "windowmap", "--sync", self.window, "sleep", 1)
        xdotool("windowfocus", self.window, "sleep", 1, "key", "Escape")
        self.expect_picture("window-back", *DROP, "back", "settle")
        game.kill()
        game.wait(60)
        self.assert_drop_is_saved()

    def test_a_save_that_cannot_be_opened_is_named_and_left_as_it_is(self):
        (self.home / "save.db").mkdir(parents=True)
        self.assert_refuses(self.start(), "save.db", box="box-save-cannot-be-opened")
        self.assertTrue((self.home / "save.db").is_dir())

    def test_what_is_missing_is_named(self):
        self.assert_refuses(self.start(DISPLAY="", WAYLAND_DISPLAY=""), "no display")
        self.assert_refuses(self.start(SDL_VIDEODRIVER="dummy"), "OpenGL")
        program = self.install()
        (self.folder / "share/cellvane/assets.pack").unlink()
        self.assert_refuses(self.start(program), "data is missing", box="box-data-is-missing")
