#!/usr/bin/env python3
"""Kills the real game just before each step of its saves in a short stretch of play, and starts it again.

save_kill_test.py PATH_OF_BRISVANE_DRIVE PATH_OF_LIBBRISVANE_SAVE_KILLER

The stretch wins a level, which fills the piggy bank, takes the level's video coins and buys coins in the
shop. A first run numbers each write, sync and rename the game makes in its data folder and keeps each
preferences file it saves. Then, for every step in turn, the stretch is played again from the same folder
and killed just before that step, chosen as the how-manieth time it is taken, since saves are made on a
thread of their own and interleave with the other steps. The next start must show the coins, level,
purchases and bank of the last preferences that run saved before it died, and must log no error.
"""
import concurrent.futures
import json
import os
import re
import shutil
import signal
import socket
import sys
import tempfile

from drive import COINS, LEVEL, RETURNING, START_TIME, Game, coins_of

PLAYED_AT = START_TIME + 600
STARTED_AGAIN_AT = PLAYED_AT + 600
KEPT = [COINS, LEVEL, "level_played", "bank_coins", "iap_purchased_sku_list"]
PREFERENCES = "preferences.json"
TILE = re.compile(r"/Tiles/CenterPoint/Tile(?:\[(\d+)\])?$")
TILE_PAUSE = "wait 0.3"
WORKERS = 3


class Refused(Exception):
    pass


def do(game, command):
    answer = game.ask(command)
    if not answer["ok"]:
        raise Refused(f"{command}: {answer['error']}")
    return answer


def win_level(game):
    board = do(game, "state")["board"]
    tiles = {}
    for node in do(game, "look")["nodes"]:
        if match := TILE.search(node["path"]):
            tiles[int(match.group(1) or 0)] = node["path"]
    used = set()
    for letter in board["answer"]:
        index = next(i for i, shown in enumerate(board["letters"]) if shown == letter and i not in used)
        used.add(index)
        do(game, "tap " + tiles[index])
        do(game, TILE_PAUSE)


def play_stretch(game):
    for command in ["wait 1", "tap Home/Dock/Play/PlayButton", "wait 3"]:
        do(game, command)
    win_level(game)
    for command in ["wait 5", "tap LevelClearDialog/Panel/Gift/WatchVideoButton", "wait 3",
                    "tap AddDiamondsAnimate_2/CloseButton", "wait 2", "tap LevelClearDialog/ShopButton", "wait 2",
                    "tap ShopDialog/Scroll/Content/Rows/large_coin_pack/BuyButton", "wait 1",
                    "tap PurchaseSheet/Panel/AcceptButton", "wait 3", "tap ShopDialog/CloseButton", "wait 1", "back", "wait 3"]:
        do(game, command)


class Stretch:
    def __init__(self, drive, killer, work):
        self.drive = drive
        self.killer = killer
        self.work = work
        self.start = os.path.join(work, "start")

    def prepare(self):
        first = Game(self.drive, self.start, START_TIME, RETURNING)
        do(first, "wait 3")
        first.quit()

    def folder(self, name):
        """A copy of the start whose stand-in server listens on a port of its own, so that runs side by
        side take the same steps."""
        data = os.path.join(self.work, name)
        shutil.copytree(self.start, data)
        with socket.socket() as free:
            free.bind(("127.0.0.1", 0))
            port = free.getsockname()[1]
        with open(os.path.join(data, "desktop", "port.json"), "w", encoding="utf-8") as file:
            json.dump({"loopback": {"port": port}}, file)
        return os.path.realpath(data)

    def play(self, name, kill_at=None):
        """The steps taken, each as its number, its kind and the places it touched within the folder;
        `kill_at` is a step and the how-manieth time it is taken."""
        data = self.folder(name)
        log = os.path.join(self.work, name + ".steps")
        copies = os.path.join(self.work, name + ".copies")
        os.mkdir(copies)
        environment = dict(os.environ, LD_PRELOAD=self.killer, BRISVANE_DATA_DIR=data,
                           BRISVANE_KILL_STEP=kill_at[0] if kill_at else "",
                           BRISVANE_KILL_OCCURRENCE=str(kill_at[1] if kill_at else 0), BRISVANE_STEP_LOG=log,
                           BRISVANE_STEP_COPIES=copies,
                           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
        game = Game(self.drive, data, PLAYED_AT, environment=environment)
        try:
            play_stretch(game)
            game.process.stdin.close()
        except (EOFError, BrokenPipeError):
            pass
        if game.process.wait(timeout=120) != (-signal.SIGKILL if kill_at else 0):
            raise AssertionError(f"the game ended with {game.process.returncode}, killed at step {kill_at}")
        with open(log, encoding="utf-8") as lines:
            steps = [line.rstrip("\n").split(" ", 1) for line in lines]
        return data, steps, copies

    def started_again(self, data):
        game = Game(self.drive, data, STARTED_AGAIN_AT)
        state = do(game, "state")
        game.quit()
        return state


def completes_preferences(step):
    kind, *places = step.split()
    return kind in ("rename", "sync") and places[-1:] == ["/" + PREFERENCES]


def saved_before_last(steps, copies, start):
    """The preferences of the last save a run completed before its last step: synced or renamed into
    their place."""
    for number, step in reversed(steps[:-1]):
        if completes_preferences(step):
            return os.path.join(copies, number)
    return os.path.join(start, PREFERENCES)


def kill_points(reference):
    """Each step of the reference run, as the step and the how-manieth time it was taken."""
    taken = {}
    for _, step in reference:
        taken[step] = taken.get(step, 0) + 1
        yield step, taken[step]


def kept(prefs):
    return {key: coins_of(prefs) if key == COINS else prefs.get(key) for key in KEPT}


def check_kill(stretch, number, point):
    try:
        data, steps, copies = stretch.play(f"killed{number}", kill_at=point)
    except AssertionError as failure:
        return f"{point}: {failure}"
    where = f"killed before {point[0]} (time {point[1]})"
    if not steps or steps[-1][1] != point[0]:
        return f"{where}: the run died elsewhere"
    with open(saved_before_last(steps, copies, stretch.start), encoding="utf-8") as file:
        expected = kept(json.load(file))
    state = stretch.started_again(data)
    shown = kept(state["prefs"])
    if shown != expected or state["errors"]:
        return f"{where}: expected {expected}, started with {shown}, errors {state['errors']}"
    shutil.rmtree(data)
    return None


def main(drive, killer):
    with tempfile.TemporaryDirectory() as work:
        stretch = Stretch(drive, killer, work)
        stretch.prepare()
        played, reference, _ = stretch.play("reference")
        saves = sum(1 for _, step in reference if completes_preferences(step))
        if saves < 5 or stretch.started_again(played)["prefs"].get(COINS, 0) <= 3000:
            print(f"FAILED: the stretch saved the preferences {saves} times and earned nothing")
            return 1
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            points = list(kill_points(reference))
            failures = [failure for failure in pool.map(lambda numbered: check_kill(stretch, *numbered),
                                                        enumerate(points, 1)) if failure]
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(reference)} steps, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
