#!/usr/bin/env python3
"""Bakes the sources in content/ into the files the game loads. See docs/bake.md."""

from __future__ import annotations

import argparse
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path
from types import ModuleType

from job import BakeError, Facts, Output
from ledger import Ledger
from plan import BAKE_FOLDER, Task, find_steps, plan


def run_tasks(tasks: list[Task], ledger: Ledger, workers: int) -> None:
    """Runs until the first failure. What was finished by then is kept."""
    staging = ledger.folder / ".staging"
    shutil.rmtree(staging, ignore_errors=True)
    pool = ThreadPoolExecutor(workers)
    try:
        running = {}
        for number, task in enumerate(tasks):
            staged = staging / str(number)
            running[pool.submit(task.job.run, Output(staged))] = task, staged
        for future in as_completed(running):
            task, staged = running[future]
            try:
                ledger.adopt(task, staged, future.result() or {})
            except (BakeError, OSError, ValueError) as error:
                raise BakeError(f"{task.job.name}: {error}") from error
    finally:
        pool.shutdown(cancel_futures=True)
        shutil.rmtree(staging, ignore_errors=True)
        ledger.save()


def write_index(step: ModuleType, tasks: list[Task], ledger: Ledger) -> None:
    facts: Facts = {}
    for task in tasks:
        if task.step is step:
            facts |= ledger.facts(task)
    for name, text in step.index(facts).items():
        ledger.write_if_changed(name, text)


def bake(content: Path, out: Path, workers: int) -> int:
    """Returns the number of jobs that had to run."""
    steps = find_steps()
    tasks = plan(content, steps)
    out.mkdir(parents=True, exist_ok=True)
    ledger = Ledger(out)
    due = ledger.keep_current(tasks)
    if due:
        run_tasks(due, ledger, workers)
    for step in steps:
        if hasattr(step, "index"):
            write_index(step, tasks, ledger)
    return len(due)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder of the baked content")
    parser.add_argument("--content", type=Path, default=BAKE_FOLDER.parents[1] / "content")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="jobs at a time")
    arguments = parser.parse_args()
    try:
        count = bake(arguments.content.resolve(), arguments.out.resolve(), max(1, arguments.jobs))
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    if count:
        print(f"Baked {count} of the content's jobs.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
