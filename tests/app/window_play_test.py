#!/usr/bin/env python3
"""The real game in a real window, played by a real pointer and keyboard: a click opens the crossword,
a swipe with the button held answers its first lesson, the back key goes home, the window takes a tall,
a wide and a small shape, and the back key and the quit dialog end the game.

window_play_test.py PATH_OF_BRISVANE PATH_OF_BRISVANE_DRIVE

The driver, on a copy of the save, says where things lie. The wheel's letters are dealt at random in the
window, but the first level's three letters spell an answer one way round or the other, so a swipe across
the three boxes and, if need be, one back again must end the lesson. The game must then end by itself and
cleanly, log no error, and keep the player's level.
"""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from drive import LEVEL, RETURNING

CROSSWORD = "Home/LeftEntries/CrossChallengeButton"
BOXES = "CrossChallenge/Desk/Wheel/Center/LetterBox"
QUIT = "QuitGameDialog/Panel/Content/YesButton"
LESSON_LEARNT = "crossch_guide_SwipeToFormAWord"
FIRST_SIZE = (540, 960)
SHAPES = [(450, 1050), (768, 1024), (360, 640)]
PATIENCE = 60
STEPS_BETWEEN_BOXES = 8


def returning_player(now):
    """At level 30 with the crossword's first level ahead, and today's reward and offer already seen, so
    that home opens bare."""
    today = datetime.datetime.fromtimestamp(now).strftime("%Y-%m-%dT%H:%M:%S")
    dated = ("landing_show_date_time=", "key_last_home_hill_show_date=")
    kept = [pref for pref in RETURNING if not pref.startswith(dated)]
    return kept + [key + today for key in dated] + ["crossch_current_level=1"]


def eventually(check, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.2)
    raise AssertionError(f"never {what}")


def drive(program, data, now, commands, size=FIRST_SIZE, prefs=()):
    arguments = [program, "--data-dir", data, "--time", str(now), "--size", "x".join(map(str, size))]
    for pref in prefs:
        arguments += ["--pref", pref]
    said = subprocess.run(arguments, input="".join(line + "\n" for line in commands), text=True,
                          capture_output=True, timeout=120).stdout.splitlines()
    return json.loads(said[-1]) if said else {}


def centres(look, path):
    """The centres of the nodes at that path, or at that path with an index, in order."""
    found = {}
    for node in look["nodes"]:
        name = node["path"]
        if name == path or (name.startswith(path + "[") and name.endswith("]")):
            x, y, w, h = node["rect"]
            found[name] = (x + w // 2, y + h // 2)
    return [found[name] for name in sorted(found, key=lambda name: (len(name), name))]


def where_things_lie(program, data, work, now):
    """The crossword's entry on home, the wheel's boxes, and QUIT at the last size."""
    def measured(commands, size=FIRST_SIZE):
        copy = os.path.join(work, "measure")
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(data, copy)
        return drive(program, copy, now, commands, size)

    home = measured(["wait 5", "look"])
    boxes = measured(["wait 5", "tap " + CROSSWORD, "wait 5", "look"])
    quitting = measured(["wait 5", "back", "wait 2", "look"], SHAPES[-1])
    return centres(home, CROSSWORD)[0], centres(boxes, BOXES), centres(quitting, QUIT)[0]


def written(log):
    log.seek(0)
    return log.read()


def prefs_of(data):
    try:
        with open(os.path.join(data, "preferences.json"), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return {}


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def swipe(window, places):
    """Presses on the first place, moves through the others in small steps, and lets go."""
    xdotool("mousemove", "--window", window, *places[0], "mousedown", 1)
    for (x0, y0), (x1, y1) in zip(places, places[1:]):
        for step in range(1, STEPS_BETWEEN_BOXES + 1):
            fraction = step / STEPS_BETWEEN_BOXES
            xdotool("mousemove", "--window", window, round(x0 + (x1 - x0) * fraction),
                    round(y0 + (y1 - y0) * fraction))
            time.sleep(0.03)
    xdotool("mouseup", 1)


def learnt(data):
    return prefs_of(data).get(LESSON_LEARNT) == 1


def play(game_path, data, work, places):
    crossword, boxes, quit_button = places
    environment = dict(os.environ, SDL_AUDIODRIVER="none", ASAN_OPTIONS="detect_leaks=0")
    with open(os.path.join(work, "log"), "w+") as log:
        game = subprocess.Popen([game_path, "--data-dir", data, "--size", "x".join(map(str, FIRST_SIZE)),
                                 "--verbose"], stderr=log, env=environment)
        try:
            eventually(lambda: xdotool("search", "--onlyvisible", "--name", "^Brisvane$"), "showed a window")
            window = xdotool("search", "--onlyvisible", "--name", "^Brisvane$").splitlines()[0]
            eventually(lambda: "______6" in written(log), "reached home")
            # Home's entrance, the lesson's message and each new size settle before the next step.
            time.sleep(3)
            xdotool("mousemove", "--window", window, *crossword, "click", 1)
            time.sleep(5)
            for way in (boxes, boxes[::-1]):
                swipe(window, way)
                time.sleep(2)
                if learnt(data):
                    break
            lesson = learnt(data)
            xdotool("key", "--window", window, "Escape")
            time.sleep(3)
            for width, height in SHAPES:
                xdotool("windowsize", window, width, height)
                eventually(lambda: f"Geometry: {width}x{height}" in xdotool("getwindowgeometry", window),
                           f"took the size {width}x{height}")
                time.sleep(1)
            xdotool("key", "--window", window, "Escape")
            time.sleep(2)  # the dialog's opening
            xdotool("mousemove", "--window", window, *quit_button, "click", 1)
            ended = game.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            ended = "nothing: it still ran after the click on QUIT"
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        errors = [line for line in written(log).splitlines() if line.startswith("error")]
    level = prefs_of(data).get(LEVEL)
    if not lesson or ended != 0 or errors or level != 29:
        print(f"FAILED: lesson learnt {lesson}; the game ended with {ended}, at level {level}, logging {errors}")
        return 1
    print("passed")
    return 0


def main(game_path, drive_path):
    now = int(time.time())
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        drive(drive_path, data, now, [], prefs=returning_player(now))
        places = where_things_lie(drive_path, data, work, now)
        reading, writing = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1100x24"],
                                  pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        try:
            with os.fdopen(reading) as display:
                os.environ["DISPLAY"] = ":" + display.readline().strip()
            return play(game_path, data, work, places)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
