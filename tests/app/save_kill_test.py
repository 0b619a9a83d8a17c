#!/usr/bin/env python3
"""Kills the real game just before each step of its saves in a short stretch of play, and starts it again.

save_kill_test.py PATH_OF_BRISVANE_DRIVE PATH_OF_LIBBRISVANE_SAVE_KILLER PATH_OF_BRISVANE

The stretch wins a level, which fills the piggy bank, takes the level's video coins and buys coins in the
shop. A first run numbers each write, sync and rename the game makes in its data folder and keeps each
preferences file it saves. Then, for every step in turn, the stretch is played again from the same folder
and killed just before that step, chosen as the how-manieth time it is taken, since saves are made on a
thread of their own and interleave with the other steps. The next start must show the coins, level,
purchases and bank of the last preferences that run saved before it died, and must log no error.
The windowed game, which cannot be played by commands, is killed in the same way at each step of its
start-up and of its closing, on a private X server.
"""
import concurrent.futures
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from drive import COINS, LEVEL, RETURNING, START_TIME, Game, coins_of

PLAYED_AT = START_TIME + 600
STARTED_AGAIN_AT = PLAYED_AT + 600
KEPT = [COINS, LEVEL, "level_played", "bank_coins", "iap_purchased_sku_list"]
PREFERENCES = "preferences.json"
ANALYTICS = "/desktop/analytics.log"
TILE = re.compile(r"/Tiles/CenterPoint/Tile(?:\[(\d+)\])?$")
TILE_PAUSE = "wait 0.3"
WORKERS = 3
WINDOW_SIZE = "360x640"
# Long enough for the windowed game to reach home and settle there.
WINDOW_LIFE = 6
WINDOW_POLL = 0.1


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

    def faults(self, name, kill_at):
        """A folder to play in, and what the preloaded library needs to kill the game there; `kill_at` is
        a step and the how-manieth time it is taken."""
        data = self.folder(name)
        copies = os.path.join(self.work, name + ".copies")
        os.mkdir(copies)
        return data, dict(os.environ, LD_PRELOAD=self.killer, BRISVANE_DATA_DIR=data,
                          BRISVANE_KILL_STEP=kill_at[0] if kill_at else "",
                          BRISVANE_KILL_OCCURRENCE=str(kill_at[1] if kill_at else 0),
                          BRISVANE_STEP_LOG=copies + ".steps", BRISVANE_STEP_COPIES=copies,
                          ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")

    @staticmethod
    def steps_of(environment):
        """The steps taken, each as its number, its kind and the places it touched within the folder."""
        with open(environment["BRISVANE_STEP_LOG"], encoding="utf-8") as lines:
            return [line.rstrip("\n").split(" ", 1) for line in lines]

    def play(self, name, kill_at=None):
        data, environment = self.faults(name, kill_at)
        game = Game(self.drive, data, PLAYED_AT, environment=environment)
        try:
            play_stretch(game)
            game.process.stdin.close()
        except (EOFError, BrokenPipeError):
            pass
        if game.process.wait(timeout=120) != (-signal.SIGKILL if kill_at else 0):
            raise AssertionError(f"the game ended with {game.process.returncode}, killed at step {kill_at}")
        return data, self.steps_of(environment), environment["BRISVANE_STEP_COPIES"]

    def open_window(self, window, display, name, kill_at=None, closing_at=None):
        """The windowed game left to start up and then closed; whether it was killed. It is closed after
        `closing_at` steps, as the first window was, or once it has lived long enough."""
        data, environment = self.faults(name, kill_at)
        environment.update(DISPLAY=display, SDL_AUDIODRIVER="none",
                           ASAN_OPTIONS=environment["ASAN_OPTIONS"] + ":detect_leaks=0")
        for variable in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            environment.pop(variable, None)
        game = subprocess.Popen([window, "--data-dir", data, "--size", WINDOW_SIZE], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        life = WINDOW_LIFE if closing_at is None else 2 * WINDOW_LIFE
        closing = None
        for _ in range(int(life / WINDOW_POLL)):
            taken = len(self.steps_of(environment)) if os.path.exists(environment["BRISVANE_STEP_LOG"]) else 0
            if game.poll() is not None or (closing_at is not None and taken >= closing_at):
                break
            time.sleep(WINDOW_POLL)
        if game.poll() is None:
            closing = len(self.steps_of(environment))
            game.terminate()
        killed = game.wait(timeout=120) == -signal.SIGKILL
        return data, self.steps_of(environment), environment["BRISVANE_STEP_COPIES"], killed, closing

    def started_again(self, data, when=STARTED_AGAIN_AT):
        game = Game(self.drive, data, when)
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
    """Each step of the reference run's saves, as the step and the how-manieth time it was taken. The
    desktop's analytics, which are appended to a log and never read, have none."""
    taken = {}
    for _, step in reference:
        taken[step] = taken.get(step, 0) + 1
        if not step.endswith(ANALYTICS):
            yield step, taken[step]


def kept(prefs):
    return {key: coins_of(prefs) if key == COINS else prefs.get(key) for key in KEPT}


def check_start(stretch, data, steps, copies, point, when=STARTED_AGAIN_AT):
    """None when a run killed at `point` starts again with the preferences it saved last."""
    where = f"killed before {point[0]} (time {point[1]})"
    if not steps or steps[-1][1] != point[0]:
        return f"{where}: the run died elsewhere"
    with open(saved_before_last(steps, copies, stretch.start), encoding="utf-8") as file:
        expected = kept(json.load(file))
    state = stretch.started_again(data, when)
    shown = kept(state["prefs"])
    if shown != expected or state["errors"]:
        return f"{where}: expected {expected}, started with {shown}, errors {state['errors']}"
    shutil.rmtree(data)
    return None


def check_kill(stretch, number, point):
    try:
        data, steps, copies = stretch.play(f"killed{number}", kill_at=point)
    except AssertionError as failure:
        return f"{point}: {failure}"
    return check_start(stretch, data, steps, copies, point)


def check_window_kill(stretch, window, display, closing_at, number, point):
    """Whether the window was killed, and what failed. Its steps follow the real clock, so a run that never
    took the step is let be."""
    data, steps, copies, killed, _ = stretch.open_window(window, display, f"window{number}", point, closing_at)
    if not killed:
        return False, None
    return True, check_start(stretch, data, steps, copies, point, int(time.time()))


class Display:
    """A private X server."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1100x24"],
                                       pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def walk(steps, check):
    """The outcome of each kill point of these steps."""
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        return list(pool.map(lambda numbered: check(*numbered), enumerate(kill_points(steps), 1)))


def main(drive, killer, window):
    with tempfile.TemporaryDirectory() as work:
        stretch = Stretch(drive, killer, work)
        stretch.prepare()
        played, reference, _ = stretch.play("reference")
        saves = sum(1 for _, step in reference if completes_preferences(step))
        if saves < 5 or stretch.started_again(played)["prefs"].get(COINS, 0) <= 3000:
            print(f"FAILED: the stretch saved the preferences {saves} times and earned nothing")
            return 1
        failures = walk(reference, lambda number, point: check_kill(stretch, number, point))
        with Display() as display:
            _, opened, _, _, closing_at = stretch.open_window(window, display.name, "window")
            windows = walk(opened, lambda number, point: check_window_kill(stretch, window, display.name,
                                                                           closing_at, number, point))
    failures += [failure for _, failure in windows]
    killed = sum(1 for was_killed, _ in windows if was_killed)
    if killed < len(windows) * 3 // 4:
        failures.append(f"the window was killed at {killed} of its {len(windows)} save steps only")
    failures = [failure for failure in failures if failure]
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(reference)} steps played and {len(opened)} in a window, killed at {killed} of its "
          f"{len(windows)} save steps; {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
