#!/usr/bin/env python3
"""Writes the crossword's levels to content/CrossLevels/. The same seed gives the same levels."""

from __future__ import annotations

import json
import random
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "bake"), str(ROOT / "tools" / "levels")]

from grid import Grid, build_grid
from screen import Screen
from wordcraft.lexicon import Lexicon

SEED = 365
CHAPTER_SIZES = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
SHORTEST_ANSWER = 3
# Up to this level: letters on the wheel, and the answers that the first and the last of them ask for.
STAGES = ((2, 3, 3, 3), (20, 4, 3, 5), (80, 5, 4, 7), (180, 6, 6, 9), (290, 7, 8, 11), (365, 8, 9, 12))
# The first level teaches the swipe.
OPENING_WORDS = ("TEA", "NOW")


def answer_words() -> list[str]:
    lexicon = Lexicon(ROOT / "content" / "Levels")
    screen = Screen.read(lexicon)
    words = (word for word in lexicon.familiar if SHORTEST_ANSWER <= len(word) <= STAGES[-1][1])
    return sorted(word for word in words if screen.refusal(word) is None)


def plan() -> list[tuple[int, int]]:
    """Letters and answers for each level."""
    levels: list[tuple[int, int]] = []
    for last, letters, fewest, most in STAGES:
        count = last - len(levels)
        levels += [(letters, fewest + (most - fewest + 1) * i // count) for i in range(count)]
    return levels


class Generator:
    def __init__(self) -> None:
        self.random = random.Random(SEED)
        self.letters = {word: Counter(word) for word in answer_words()}
        self.unused = list(self.letters)
        self.random.shuffle(self.unused)
        self.unused[:0] = OPENING_WORDS

    def next_grid(self, letters: int, answers: int) -> Grid:
        for word in self.unused:
            if len(word) != letters:
                continue
            others = [other for other in self.letters if other != word and self.letters[other] <= self.letters[word]]
            if grid := build_grid(word, others, answers, self.random):
                self.unused = [other for other in self.unused if self.letters[other] != self.letters[word]]
                return grid
        raise SystemExit(f"no wheel of {letters} letters is left that gives {answers} answers")


def level_line(number: int, grid: Grid) -> str:
    left, top, width, height = grid.bounds()
    answers = [
        {"posX": placed.x - left, "posY": placed.y - top, "word": placed.word, "dir": "H" if placed.across else "V"}
        for placed in sorted(grid.words, key=lambda placed: (len(placed.word), placed.word))
    ]
    letters = "".join(sorted(grid.words[0].word))
    level = {"id": number, "letters": letters, "numX": width, "numY": height, "answers": answers}
    return json.dumps(level, separators=(",", ":"))


def write_list(name: str, key: str, lines: list[str]) -> None:
    body = ",\n".join(lines)
    (ROOT / "content" / "CrossLevels" / f"{name}.json").write_text(f'{{"{key}": [\n{body}\n]}}\n')


def main() -> None:
    generator = Generator()
    lines = [level_line(number, generator.next_grid(*wanted)) for number, wanted in enumerate(plan(), 1)]
    chapters = []
    for number, size in enumerate(CHAPTER_SIZES, 1):
        tag = f"chapter_{number:02}"
        write_list(tag, "levels", lines[:size])
        del lines[:size]
        chapters.append(json.dumps({"num_levels": size, "ref_tag": tag}))
    write_list("level_map", "chapters", chapters)


if __name__ == "__main__":
    main()
