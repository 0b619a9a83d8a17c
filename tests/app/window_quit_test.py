#!/usr/bin/env python3
"""The real game in a real window, resized to a tall, a wide and a small shape, left by the back key and
the quit dialog.

window_quit_test.py PATH_OF_BRISVANE PATH_OF_BRISVANE_DRIVE

Escape must reach the game as the back key after the resizes, a click where the driver sees the dialog's
QUIT at the last size must end the game by itself and cleanly, and the save must keep the player's level.
"""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from drive import LEVEL, RETURNING, Game

QUIT = "QuitGameDialog/Panel/Content/YesButton"
SHAPES = [(450, 1050), (768, 1024), (360, 640)]
PATIENCE = 60


def nothing_due(now):
    """The returning player, with today's reward and offer already seen, so that home opens bare."""
    today = datetime.datetime.fromtimestamp(now).strftime("%Y-%m-%dT%H:%M:%S")
    dated = ("landing_show_date_time=", "key_last_home_hill_show_date=")
    return [pref for pref in RETURNING if not pref.startswith(dated)] + [key + today for key in dated]


def eventually(check, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.2)
    raise AssertionError(f"never {what}")


def quit_button(drive, data, now, shape):
    """Where QUIT lies once the back key has been pressed on home, as the driver sees it at that size."""
    arguments = [drive, "--data-dir", data, "--time", str(now), "--size", "x".join(map(str, shape))]
    said = subprocess.run(arguments, input="wait 5\nback\nwait 2\nlook\n", text=True, capture_output=True,
                          timeout=120).stdout.splitlines()
    x, y, w, h = next(node["rect"] for node in json.loads(said[-1])["nodes"] if node["path"] == QUIT)
    return x + w // 2, y + h // 2


def written(log):
    log.seek(0)
    return log.read()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def main(game_path, drive):
    now = int(time.time())
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        Game(drive, data, now, nothing_due(now)).quit()
        shutil.copytree(data, os.path.join(work, "measure"))
        x, y = quit_button(drive, os.path.join(work, "measure"), now, SHAPES[-1])

        reading, writing = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1100x24"],
                                  pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        try:
            with os.fdopen(reading) as display:
                os.environ["DISPLAY"] = ":" + display.readline().strip()
            return play(game_path, data, work, x, y)
        finally:
            server.terminate()
            server.wait()


def play(game_path, data, work, x, y):
    environment = dict(os.environ, SDL_AUDIODRIVER="none", ASAN_OPTIONS="detect_leaks=0")
    with open(os.path.join(work, "log"), "w+") as log:
        game = subprocess.Popen([game_path, "--data-dir", data, "--size", "540x960", "--verbose"], stderr=log,
                                env=environment)
        try:
            eventually(lambda: xdotool("search", "--onlyvisible", "--name", "^Brisvane$"), "showed a window")
            window = xdotool("search", "--onlyvisible", "--name", "^Brisvane$").splitlines()[0]
            eventually(lambda: "______6" in written(log), "reached home")
            # Home's entrance moves settle, and each new size is drawn, before the next step.
            time.sleep(3)
            for width, height in SHAPES:
                xdotool("windowsize", window, width, height)
                eventually(lambda: f"Geometry: {width}x{height}" in xdotool("getwindowgeometry", window),
                           f"took the size {width}x{height}")
                time.sleep(1)
            xdotool("key", "--window", window, "Escape")
            time.sleep(2)  # the dialog's opening
            xdotool("mousemove", "--window", window, x, y, "click", 1)
            ended = game.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            ended = "nothing: it still ran after the click on QUIT"
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        errors = [line for line in written(log).splitlines() if line.startswith("error")]
    with open(os.path.join(data, "preferences.json")) as prefs:
        level = json.load(prefs)[LEVEL]
    if ended != 0 or errors or level != 29:
        print(f"FAILED: the game ended with {ended}, at level {level}, logging {errors}")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
