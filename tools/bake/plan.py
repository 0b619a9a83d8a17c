"""Finds the steps and the sources, and pairs them into jobs."""

from __future__ import annotations

import fnmatch
import functools
import hashlib
import importlib
import os
import re
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path
from types import ModuleType

from job import BakeError, Job, Source

BAKE_FOLDER = Path(__file__).resolve().parent
LARGEST_HASHED_FILE = 4 << 20


@dataclass(frozen=True)
class Task:
    """A job, and the digest of everything its result depends on."""

    step: ModuleType
    job: Job
    digest: str

    @property
    def key(self) -> str:
        return f"{self.step.__name__}:{self.job.name}"


def find_steps() -> list[ModuleType]:
    paths = sorted((BAKE_FOLDER / "steps").glob("[!_]*.py"))
    return [importlib.import_module(f"steps.{path.stem}") for path in paths]


def find_sources(content: Path) -> Iterator[Source]:
    for folder, subfolders, files in os.walk(content):
        subfolders.sort()
        prefix = folder[len(str(content)) + 1 :]
        for file in sorted(files):
            if not file.startswith(".") and not file.endswith((".md", "~")):
                yield Source(Path(folder, file), os.path.join(prefix, file))


def share_out(content: Path, steps: list[ModuleType]) -> dict[ModuleType, list[Source]]:
    """Gives each source to the step with the longest pattern that matches it."""
    claims = [(pattern, step) for step in steps for pattern in step.PATTERNS]
    claims.sort(key=lambda claim: -len(claim[0]))
    matchers = [(re.compile(fnmatch.translate(pattern)), step) for pattern, step in claims]
    shares: dict[ModuleType, list[Source]] = {step: [] for step in steps}
    for source in find_sources(content):
        owner = next((step for matcher, step in matchers if matcher.match(source.name)), None)
        if owner is None:
            raise BakeError(f"{source.name}: no step bakes this kind of file")
        shares[owner].append(source)
    return shares


@functools.cache
def stamp(path: Path) -> bytes:
    """Goes by content, so that switching branches back and forth bakes nothing."""
    try:
        status = path.stat()
    except OSError:
        return b"missing"  # The job runs, and reports it.
    if status.st_size > LARGEST_HASHED_FILE:
        return f"{status.st_size} {status.st_mtime_ns}".encode()
    return hashlib.sha1(path.read_bytes()).digest()


def code_of(module: ModuleType, found: set[Path]) -> set[Path]:
    """The module's file and those of the project's modules it imports."""
    path = Path(getattr(module, "__file__", None) or "/")
    if path.is_relative_to(BAKE_FOLDER.parent) and path not in found:
        found.add(path)
        for value in list(vars(module).values()):
            if isinstance(value, ModuleType):
                code_of(value, found)
            elif origin := getattr(value, "__module__", None):
                code_of(importlib.import_module(origin), found)
    return found


def plan(content: Path, steps: list[ModuleType]) -> list[Task]:
    tasks: dict[str, Task] = {}
    for step, sources in share_out(content, steps).items():
        code = b"".join(map(stamp, sorted(code_of(step, set()))))
        for job in step.jobs(sources):
            inputs = b"".join(map(stamp, job.inputs))
            task = Task(step, job, hashlib.sha1(code + inputs + job.recipe.encode()).hexdigest())
            if tasks.setdefault(task.key, task) is not task:
                raise BakeError(f"{job.name}: defined twice")
    return list(tasks.values())
