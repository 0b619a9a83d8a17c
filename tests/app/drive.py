"""The real game without a window, played one command a line, as the kill tests play it."""
import json
import subprocess

COINS = "user_diamond_count"
# Coins still owed when the game died, which its next start credits: each debt under its name, and the
# one unnamed debt of earlier versions.
OWED_PREFIX = "owed."
EARLIER_OWED = "owed_diamond_count"
LEVEL = "max_passed_level"
# A returning player at level 29 with 3,000 coins, the tutorials and the day's rewards behind them.
START_TIME = 1790000000
RETURNING = ["us_launch_count=1", "all_guides_completed_v10=1", "all_challenge_guides_completed=1",
             "max_passed_level=29", "is_show_new_task_30=0", "user_diamond_count=3000",
             "landing_show_date_time=2026-09-21T14:13:20", "key_last_home_hill_show_date=2026-09-21T14:13:20"]


def coins_of(prefs):
    """The coins that preferences hold, counting those owed."""
    coins = prefs.get(COINS)
    owed = [value for key, value in prefs.items() if key == EARLIER_OWED or key.startswith(OWED_PREFIX)]
    return (coins or 0) + sum(owed) if owed else coins


class Game:
    def __init__(self, drive, data, when, prefs=(), environment=None):
        arguments = [drive, "--data-dir", data, "--time", str(when), "--seed", str(when)]
        for pref in prefs:
            arguments += ["--pref", pref]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=environment)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise EOFError(command)
        return json.loads(line)

    def quit(self):
        self.process.stdin.close()
        if self.process.wait(timeout=120) != 0:
            raise AssertionError("the game did not end cleanly")
