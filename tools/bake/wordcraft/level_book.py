"""The four level lists together, and the rules that the game's scripts put on them."""

from __future__ import annotations

from dataclasses import dataclass
from pathlib import Path

from job import BakeError

from .level import Level, can_spell, read_levels
from .lexicon import Lexicon

ESCAPE_LEVEL = 1100
SIDE_STORY_LENGTH = 6
LEVELS_PER_DAY = 3

TAP_TUTORIAL_LEVEL = 1
# The game answers this level with EAT or CAT, whichever the first guess is not.
RIGGED_LEVEL = 3
BOMB_TUTORIAL_LEVEL = 4
# Here an idle player is shown another word that the tiles spell, unless the level has a hint.
EXTRA_WORD_LEVELS = range(5, 21)


def suggestions(level: Level, familiar: set[str]) -> list[str]:
    """The guide wiggles every tile of a word's letters, so each must sit on just one."""
    single = "".join(letter for letter in level.tiles if level.tiles.count(letter) == 1)
    words = (word for word in familiar if len(word) == len(level.answer) and word != level.answer)
    return sorted(word for word in words if can_spell(word, single))


@dataclass(frozen=True)
class LevelBook:
    story: list[Level]
    hard: list[Level]
    side: list[Level]
    daily: list[Level]

    @staticmethod
    def read(folder: Path) -> LevelBook:
        names = ("story", "hard", "side", "daily")
        return LevelBook(*(read_levels(folder / f"{name}.levels") for name in names))

    @property
    def levels(self) -> list[Level]:
        return self.story + self.hard + self.side + self.daily

    @property
    def days(self) -> list[list[Level]]:
        starts = range(0, len(self.daily), LEVELS_PER_DAY)
        return [self.daily[start : start + LEVELS_PER_DAY] for start in starts]

    def check(self, lexicon: Lexicon) -> None:
        self._check_numbers()
        self._check_tutorials()
        first_use: dict[str, Level] = {}
        for level in self.levels:
            level.check(lexicon.dictionary)
            first = first_use.setdefault(level.answer, level).line
            where = f"{first.path.name}:{first.number}"
            level.line.require(first is level.line, f"{level.answer} is already used in {where}")
            is_rigged = level is self.story[RIGGED_LEVEL - 1]
            level.line.require(level.clue or is_rigged, "the clue is missing")

    def _check_numbers(self) -> None:
        if len(self.story) < EXTRA_WORD_LEVELS[-1] or not self.daily:
            raise BakeError("the tutorials' levels are missing")
        if len(self.side) != SIDE_STORY_LENGTH:
            raise BakeError(f"side.levels: the side story has {SIDE_STORY_LENGTH} levels")
        for levels in self.story, self.side:
            for number, level in enumerate(levels, 1):
                level.line.require(level.number == number, f"expected level {number}")
        for day, levels in enumerate(self.days, 1):
            for level in levels:
                level.line.require(level.number == day, f"expected a level of day {day}")
            levels[-1].line.require(len(levels) == LEVELS_PER_DAY, "a day has three levels")
        earliest = EXTRA_WORD_LEVELS.stop
        for level in self.hard:
            in_range = earliest <= level.number <= len(self.story)
            level.line.require(in_range, f"expected a level from {earliest} to {len(self.story)}")
            earliest = level.number + 1

    def _check_tutorials(self) -> None:
        tap = self.story[TAP_TUTORIAL_LEVEL - 1]
        holds = len(tap.tiles) == len(set(tap.answer)) == 3
        tap.line.require(holds, "the first tutorial needs three different letters on three tiles")

        rigged = self.story[RIGGED_LEVEL - 1]
        holds = (rigged.answer, rigged.tiles, rigged.hint, rigged.clue) == ("CAT", "CATE", "", "")
        rigged.line.require(holds, "this level is CAT on the tiles CATE, without hint or clue")

        bomb = self.story[BOMB_TUTORIAL_LEVEL - 1]
        bomb.line.require(set(bomb.tiles) - set(bomb.answer), "the bomb needs useless tiles")

        daily = self.daily[0]
        holds = sorted(daily.tiles) == sorted("CATGEM") and sorted(daily.answer) == sorted("ATEM")
        daily.line.require(holds, "the tutorial needs an anagram of ATEM on the tiles CATGEM")
