"""What a bake step is written with: sources, jobs and external programs."""

from __future__ import annotations

import json
import subprocess
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path
from typing import Any

Facts = dict[str, Any]
"""What a job learned on the way. It is kept between runs and handed to its step's `index`."""


class BakeError(Exception):
    """A fault in a source, told in one line. The bake adds the source's name."""


@dataclass(frozen=True)
class Source:
    """One file of the content folder."""

    path: Path
    name: str
    """The path inside the content folder, such as "Art/ui/panel.svg"."""

    def without(self, suffix: str) -> str:
        return self.name.removesuffix(suffix)

    def text(self) -> str:
        return self.path.read_text(encoding="utf-8")

    def json(self) -> Any:
        def refuse(constant: str) -> None:
            raise BakeError(f"invalid JSON: {constant} is not a number")

        try:
            return json.loads(self.text(), parse_constant=refuse)
        except json.JSONDecodeError as error:
            raise BakeError(f"invalid JSON: {error}") from error


@dataclass(frozen=True)
class Output:
    """A job's own empty folder. What it holds when the job succeeds moves into the baked content."""

    folder: Path

    def path(self, name: str) -> Path:
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write(self, name: str, data: str | bytes) -> None:
        self.path(name).write_bytes(data.encode() if isinstance(data, str) else data)


@dataclass(frozen=True)
class Job:
    """One piece of work. It reruns when `inputs`, `recipe` or its step's code change."""

    name: str
    """Unique within its step, and shown in errors: usually the source's name."""
    run: Callable[[Output], Facts | None]
    inputs: Sequence[Path] = ()
    recipe: str = ""
    """Text the result depends on, for a job that is made from a piece of a file."""


def job_for(source: Source, bake: Callable[[Source, Output], Facts | None]) -> Job:
    """The usual job: one source, nothing else."""
    return Job(source.name, lambda output: bake(source, output), [source.path])


def run_program(
    *command: str | Path, stdin: bytes = b"", cwd: Path | None = None, with_errors: bool = False
) -> bytes:
    """Runs a program and returns what it printed, on request with its standard error."""
    try:
        result = subprocess.run(command, input=stdin, cwd=cwd, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed") from error
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise BakeError(f"{command[0]} failed: " + complaint.partition("\n")[0])
    return result.stdout + result.stderr if with_errors else result.stdout
