#!/usr/bin/env python3
"""Kills the real game at random moments while it is played, and starts it again on the same folder.

kill_test.py PATH_OF_BRISVANE_DRIVE

Each start must show the coins and the level of the preferences the killed game left, which must be
whole, and must log no error.
"""
import json
import os
import random
import signal
import sys
import tempfile
import threading
import time

from drive import LEVEL, RETURNING, START_TIME, Game, coins_of

SEED = 5
KILLS = 12
LONGEST_LIFE = 2.0
MINUTES_BETWEEN_RUNS = 10 * 60


def play(game, chance):
    """Taps what can be tapped, goes back and waits, as a restless player, until it is killed."""
    try:
        while True:
            nodes = [node["path"] for node in game.ask("look")["nodes"] if node["tappable"]]
            pick = chance.random()
            if nodes and pick < 0.7:
                game.ask("tap " + chance.choice(nodes))
            elif pick < 0.8:
                game.ask("back")
            else:
                game.ask("wait 1")
    except (EOFError, BrokenPipeError, ValueError, OSError):
        pass


def left_behind(data):
    """The coins and level of the preferences on disk, which must be whole."""
    for name in ("preferences.json", "preferences.previous.json"):
        path = os.path.join(data, name)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as file:
                prefs = json.load(file)
            return coins_of(prefs), prefs.get(LEVEL)
    raise AssertionError("no preferences were left")


def main(drive):
    chance = random.Random(SEED)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        first = Game(drive, data, START_TIME, RETURNING)
        first.ask("wait 3")
        first.quit()
        highest = 0
        for kill in range(1, KILLS + 1):
            when = START_TIME + kill * MINUTES_BETWEEN_RUNS
            life = chance.uniform(0.05, LONGEST_LIFE)
            game = Game(drive, data, when)
            player = threading.Thread(target=play, args=(game, random.Random(chance.random())))
            player.start()
            time.sleep(life)
            game.process.send_signal(signal.SIGKILL)
            game.process.wait()
            player.join()
            try:
                coins, level = left_behind(data)
            except (ValueError, AssertionError) as failure:
                failures.append(f"kill {kill} after {life:.2f} s: unreadable preferences ({failure})")
                continue
            again = Game(drive, data, when + 1)
            state = again.ask("state")
            again.quit()
            shown = (coins_of(state["prefs"]), state["prefs"].get(LEVEL))
            if shown != (coins, level) or state["errors"]:
                failures.append(f"kill {kill} after {life:.2f} s: left {coins} coins at level {level}, "
                                f"started with {shown[0]} at {shown[1]}, errors {state['errors']}")
            if (level or 0) < highest:
                failures.append(f"kill {kill}: the level went back from {highest} to {level}")
            highest = max(highest, level or 0)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
