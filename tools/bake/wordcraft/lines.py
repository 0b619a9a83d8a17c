"""Hand-written sources that hold one thing a line."""

from __future__ import annotations

import json
from dataclasses import dataclass
from pathlib import Path

from job import BakeError


@dataclass(frozen=True)
class Line:
    path: Path
    number: int
    text: str

    def fault(self, complaint: str) -> BakeError:
        return BakeError(f"{self.path.name}:{self.number}: {complaint}")

    def require(self, holds: object, complaint: str) -> None:
        if not holds:
            raise self.fault(complaint)

    def fields(self, *names: str) -> list[str]:
        fields = [field.strip() for field in self.text.split("|")]
        self.require(len(fields) == len(names), "expected " + " | ".join(names))
        return fields

    def integer(self, field: str) -> int:
        self.require(field.isdecimal(), f'"{field}" is not a number')
        return int(field)


def read_lines(path: Path) -> list[Line]:
    """Leaves out blank lines and comments."""
    texts = (text.strip() for text in path.read_text(encoding="utf-8").splitlines())
    return [Line(path, n, text) for n, text in enumerate(texts, 1) if text and text[0] != "#"]


def compact_json(value: object) -> str:
    return json.dumps(value, separators=(",", ":"))
