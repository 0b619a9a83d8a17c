#!/usr/bin/env python3
"""Two games on one data folder, on a file system that refuses whole-file locks.

lock_test.py PATH_OF_BRISVANE_DRIVE PATH_OF_LIBBRISVANE_NO_FLOCK

The first plays on; the second must refuse in one line, as it does where such locks work, for two games
on one folder would save over each other.
"""
import os
import subprocess
import sys
import tempfile

from drive import RETURNING, START_TIME, Game


def main(drive, no_flock):
    environment = dict(os.environ, LD_PRELOAD=no_flock,
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        first = Game(drive, data, START_TIME, RETURNING, environment)
        first.ask("wait 1")
        second = subprocess.run([drive, "--data-dir", data, "--time", str(START_TIME)], input="", text=True,
                                capture_output=True, env=environment, timeout=120)
        errors = first.ask("state")["errors"]
        first.quit()
    said = second.stderr.strip()
    if second.returncode == 0 or "already running" not in said or "\n" in said:
        print(f"FAILED: the second game ended with {second.returncode} and said: {said}")
        return 1
    if errors:
        print(f"FAILED: the first game logged {errors}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
