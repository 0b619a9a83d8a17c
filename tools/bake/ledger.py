"""The baked folder, and the record of which job made each of its files."""

from __future__ import annotations

import json
import os
from pathlib import Path
from typing import TypedDict

from job import BakeError, Facts
from plan import Task

LEDGER_NAME = ".ledger.json"


class Entry(TypedDict):
    digest: str
    outputs: list[str]
    facts: Facts


class Ledger:
    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self._entries: dict[str, Entry]
        try:
            self._entries = json.loads((folder / LEDGER_NAME).read_bytes())
        except (OSError, ValueError):
            self._entries = {}
        self._makers = {
            name: key for key, entry in self._entries.items() for name in entry["outputs"]
        }

    def keep_current(self, tasks: list[Task]) -> list[Task]:
        """Deletes what is out of date or has lost its source. Returns the tasks left to run."""
        current = {task.key for task in tasks if self._is_current(task)}
        for key in self._entries.keys() - current:
            for name in self._entries.pop(key)["outputs"]:
                del self._makers[name]
                (self.folder / name).unlink(missing_ok=True)
        # Saved now, so that an interrupted run cannot pass new files off as the old ones.
        self.save()
        return [task for task in tasks if task.key not in current]

    def adopt(self, task: Task, staged: Path, facts: Facts) -> None:
        """Moves a finished job's files into place."""
        names = sorted(str(p.relative_to(staged)) for p in staged.rglob("*") if p.is_file())
        for name in names:
            if name in self._makers:
                raise BakeError(f"{name} is also made by {self._makers[name].partition(':')[2]}")
        for name in names:
            (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
            (staged / name).replace(self.folder / name)
            self._makers[name] = task.key
        self._entries[task.key] = Entry(digest=task.digest, outputs=names, facts=facts)

    def facts(self, task: Task) -> Facts:
        return self._entries[task.key]["facts"]

    def save(self) -> None:
        self.write_if_changed(LEDGER_NAME, json.dumps(self._entries, sort_keys=True))

    def write_if_changed(self, name: str, text: str) -> None:
        path = self.folder / name
        if not path.exists() or path.read_bytes() != text.encode():
            draft = path.with_name(path.name + ".tmp")
            draft.write_bytes(text.encode())
            draft.replace(path)

    def _is_current(self, task: Task) -> bool:
        entry = self._entries.get(task.key)
        if entry is None or entry["digest"] != task.digest:
            return False
        return all(os.path.exists(os.path.join(self.folder, name)) for name in entry["outputs"])
