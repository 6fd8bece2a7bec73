"""What the launch tests share: the driver as their reference, and the comparison of pictures."""

import json
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops

BUILD = Path(__file__).resolve().parents[2] / "build"
BIN = BUILD / "release/bin"
SIZE = (540, 1170)


def cell(x, y, stack=""):
    return {"CP": {"x": x, "y": y}, "TS": stack, "TP": 0, "C": 0}


# A player in the middle of a level, so that every host starts with the same picture. No offered stack would
# merge, which keeps the moving guide out of it.
PLAYER_IN_A_LEVEL = {
    "isOldUser": True,
    "savedRandomStacks": ["YYY", "GGB", "RR"],
    "savedLevelProgress": {
        "levelNumb": 1,
        "mapData": [cell(-1, 0, "BBWWW"), cell(0, 0), cell(1, 0, "MMCC"), cell(0, 1), cell(0, -1)],
    },
}


def drive(*commands, profile=None, home=None, size=SIZE, notch=False):
    """Lets the driver settle, runs the commands, and gives the answer to the last."""
    with tempfile.NamedTemporaryFile("w") as file:
        options = ["--size", "%dx%d" % size] + ["--notch"] * notch
        if profile:
            json.dump(profile, file)
            file.flush()
            options += ["--profile", file.name]
        if home:
            options += ["--home", home]
        lines = "\n".join(("settle",) + commands)
        run = subprocess.run([BIN / "cellvane-drive", *options], input=lines, capture_output=True, text=True)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    assert run.returncode == 0 and all(answer["ok"] for answer in answers), (answers, run.stderr)
    return answers[-1]


def reference_picture(*commands, **options):
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        drive(*commands, f"screenshot {file.name}", **options)
        return Image.open(file.name).convert("RGB")


def share_that_differs(one, other):
    """Two GL drivers smooth edges differently, so only a clear difference counts."""
    assert one.size == other.size, (one.size, other.size)
    red, green, blue = ImageChops.difference(one, other).split()
    largest = ImageChops.lighter(red, ImageChops.lighter(green, blue))
    return sum(largest.histogram()[40:]) / (one.width * one.height)


def game_time(seconds):
    """A promise that waits for game time, which falls behind when the machine is slow to draw."""
    return """(async () => {
        const frame = () => new Promise(requestAnimationFrame);
        for (let left = %f, last = await frame(); left > 0; ) {
            const now = await frame();
            left -= Math.min((now - last) / 1000, 0.1);
            last = now;
        }
    })()""" % seconds


def end(process, seconds=60):
    """Asks a process to end, and kills it if it has not within the time; never waits for longer."""
    process.terminate()
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait(seconds)


def wait_for(condition, what, seconds=120):
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        assert time.monotonic() < deadline, f"gave up waiting for {what}"
        time.sleep(0.1)
    return value


def wait_for_picture(take, reference, name):
    """Waits until `take()` looks like `reference`. Both are left in build/launch, to be looked at."""
    folder = BUILD / "launch"
    folder.mkdir(exist_ok=True)
    reference.save(folder / f"{name}.reference.png")

    def matches():
        picture = take()
        picture.save(folder / f"{name}.png")
        return share_that_differs(picture, reference) < 0.002

    wait_for(matches, f"the picture {name}", seconds=60)


def cell_at(board, x, y):
    return next(each for each in board["cells"] if each["CP"] == {"x": x, "y": y})
