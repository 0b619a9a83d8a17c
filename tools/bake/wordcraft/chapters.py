"""The chapters of the story and their talks."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

from .lines import Line, read_lines

HEADING = re.compile(r"\[(\d+)-(\d+)\] (.+)")
LONGEST_TEXT = {"captain": 100, "otis": 28, "task": 60}
# The game celebrates a chapter's end on every tenth level.
LEVELS_PER_STRETCH = 10


@dataclass
class Chapter:
    line: Line
    name: str
    levels: range
    texts: dict[str, list[str]] = field(default_factory=lambda: {key: [] for key in LONGEST_TEXT})

    def add_text(self, line: Line) -> None:
        key, _, text = line.text.partition(": ")
        line.require(key in LONGEST_TEXT, "expected a heading, captain:, otis: or task:")
        line.require(len(text) <= LONGEST_TEXT[key], f"over {LONGEST_TEXT[key]} characters")
        self.texts[key].append(text)

    def check(self, first_level: int) -> None:
        require, levels, texts = self.line.require, self.levels, self.texts
        require(levels and levels[0] == first_level, f"expected levels from {first_level} on")
        require(levels[-1] % LEVELS_PER_STRETCH == 0, "a chapter ends on a multiple of 10")
        require(len(texts["captain"]) == len(texts["otis"]) > 0, "each captain line needs a reply")
        require(len(texts["task"]) == 1, "a chapter has one task")


def read_chapters(path: Path, level_count: int) -> list[Chapter]:
    chapters: list[Chapter] = []
    for line in read_lines(path):
        if heading := HEADING.fullmatch(line.text):
            first, last, name = heading.groups()
            chapters.append(Chapter(line, name, range(int(first), int(last) + 1)))
        else:
            line.require(chapters, "expected a heading such as [1-10] The Spoon")
            chapters[-1].add_text(line)
    covered = 0
    for chapter in chapters:
        chapter.check(covered + 1)
        covered = chapter.levels[-1]
    end = chapters[-1].line if chapters else Line(path, 1, "")
    end.require(covered == level_count, f"the last chapter must end on level {level_count}")
    return chapters
