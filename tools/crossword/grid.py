"""Lays words out as one connected crossword."""

from __future__ import annotations

import random
from collections.abc import Iterator
from dataclasses import dataclass

# Larger grids make the cells too small to read.
MOST_COLUMNS = 10
MOST_ROWS = 8
ATTEMPTS = 40

Cell = tuple[int, int]


@dataclass(frozen=True)
class Placed:
    word: str
    x: int
    y: int
    across: bool

    def cell(self, index: int, aside: int = 0) -> Cell:
        return (self.x + index, self.y + aside) if self.across else (self.x + aside, self.y + index)

    def cells(self) -> list[Cell]:
        return [self.cell(index) for index in range(len(self.word))]


class Grid:
    def __init__(self, first: Placed) -> None:
        self.words: list[Placed] = []
        self.letters: dict[Cell, str] = {}
        self.add(first)

    def add(self, placed: Placed) -> None:
        self.words.append(placed)
        self.letters.update(zip(placed.cells(), placed.word))

    def bounds(self, more: Placed | None = None) -> tuple[int, int, int, int]:
        """Left, top, width and height."""
        columns, rows = zip(*self.letters, *(more.cells() if more else ()))
        return min(columns), min(rows), max(columns) - min(columns) + 1, max(rows) - min(rows) + 1

    def area(self, more: Placed | None = None) -> int:
        _, _, width, height = self.bounds(more)
        return max(width * MOST_ROWS, height * MOST_COLUMNS) + width * height

    def places_for(self, word: str) -> Iterator[Placed]:
        for crossed in self.words:
            for (x, y), letter in zip(crossed.cells(), crossed.word):
                for index in (i for i, own in enumerate(word) if own == letter):
                    placed = Placed(word, x, y - index, False) if crossed.across else Placed(word, x - index, y, True)
                    if self._fits(placed):
                        yield placed

    def _fits(self, placed: Placed) -> bool:
        _, _, width, height = self.bounds(placed)
        ends = placed.cell(-1), placed.cell(len(placed.word))
        if width > MOST_COLUMNS or height > MOST_ROWS or any(end in self.letters for end in ends):
            return False
        return all(self._takes(placed, index) for index in range(len(placed.word)))

    def _takes(self, placed: Placed, index: int) -> bool:
        """A letter crosses an equal one, or has nothing beside it."""
        if (present := self.letters.get(placed.cell(index))) is not None:
            return present == placed.word[index] and placed.cell(index + 1) not in self.letters
        return all(placed.cell(index, aside) not in self.letters for aside in (-1, 1))


def _attempt(longest: str, others: list[str], answers: int, chance: random.Random) -> Grid:
    grid = Grid(Placed(longest, 0, 0, True))
    for word in sorted(others, key=lambda word: chance.uniform(0, 3) - len(word)):
        if len(grid.words) < answers and (places := list(grid.places_for(word))):
            grid.add(min(places, key=lambda placed: grid.area(placed) * chance.uniform(1, 1.3)))
    return grid


def build_grid(longest: str, others: list[str], answers: int, chance: random.Random) -> Grid | None:
    """The most compact of several tries that holds `longest` and enough of the others."""
    if len(others) + 1 < answers:
        return None
    grids = (_attempt(longest, others, answers, chance) for _ in range(ATTEMPTS))
    return min((grid for grid in grids if len(grid.words) == answers), key=Grid.area, default=None)
