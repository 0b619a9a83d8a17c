"""One line of a .levels file."""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path

from .lexicon import STORY_LENGTHS
from .lines import Line, read_lines

COLUMNS = ("number", "answer", "tiles", "hint", "reward", "topic", "clue")
KEEP_ORDER_MARK = "="
MOST_TILES = 15
LONGEST_CLUE = 60
VOWEL_COUNTS = {1: "one vowel", 2: "two vowels", 3: "three vowels", 4: "four vowels"}


def can_spell(word: str, tiles: str) -> bool:
    return all(word.count(letter) <= tiles.count(letter) for letter in word)


@dataclass(frozen=True)
class Level:
    line: Line
    number: int
    answer: str
    tiles: str
    """Empty until the level is dealt."""
    keeps_order: bool
    hint: str
    reward: str
    topic: str
    clue: str

    @staticmethod
    def parse(line: Line) -> Level:
        number, answer, tiles, hint, reward, topic, clue = line.fields(*COLUMNS)
        keeps_order = tiles.startswith(KEEP_ORDER_MARK)
        tiles = tiles.removeprefix(KEEP_ORDER_MARK)
        line.require(re.fullmatch("[A-Z]*", answer + tiles + hint + reward), "letters are A to Z")
        line.require(len(answer) in STORY_LENGTHS, "an answer has 3 to 10 letters")
        place = line.integer(number)
        return Level(line, place, answer, tiles, keeps_order, hint, reward, topic, clue)

    def format(self) -> str:
        tiles = (KEEP_ORDER_MARK if self.keeps_order else "") + self.tiles
        letters = f"{self.answer:10} | {tiles:15} | {self.hint:4} | {self.reward:2}"
        return f"{self.number:4} | {letters} | {self.topic} | {self.clue}".rstrip()

    def check(self, dictionary: set[str]) -> None:
        require, answer = self.line.require, self.answer
        require(answer in dictionary, f"{answer} is not in the dictionary")
        require(self.tiles, f"{answer} has no tiles yet: run tools/levels/deal.py")
        require(len(self.tiles) <= MOST_TILES, f"more than {MOST_TILES} tiles")
        require(can_spell(answer, self.tiles), f"the tiles do not spell {answer}")
        require(can_spell(self.hint, answer), f"the hint is not part of {answer}")
        require(len(self.hint) < len(answer), "the hint gives the whole answer away")
        require(can_spell(self.reward, self.spare_letters()), "a reward letter is no spare tile")
        require(self.topic, "the topic is missing")
        require(len(self.clue) <= LONGEST_CLUE, f"the clue is over {LONGEST_CLUE} characters")
        require(answer not in self.clue.upper(), f"the clue gives {answer} away")
        require(answer not in self.tip().upper(), f"the tip gives {answer} away")

    def spare_letters(self) -> str:
        """The tiles that can be blown up."""
        return "".join(letter for letter in self.tiles if letter not in self.answer)

    def tip(self) -> str:
        if re.search(r"(.)\1", self.answer):
            return f"{self.topic}, with a double letter"
        vowels = sum(letter in "AEIOU" for letter in self.answer)
        if vowels in VOWEL_COUNTS:
            return f"{self.topic}, with {VOWEL_COUNTS[vowels]}"
        return self.topic


def read_levels(path: Path) -> list[Level]:
    return [Level.parse(line) for line in read_lines(path)]
