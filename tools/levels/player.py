"""A simulated player who knows everyday words and reads the board, but buys no help.

The board shows the hint letters in their places. After a wrong word it blows up the tiles that are
not in the answer and marks those that are; it does not tell where they belong.
"""

from __future__ import annotations

import random
from collections import defaultdict
from collections.abc import Iterable
from dataclasses import dataclass
from statistics import median_low

from wordcraft.level import Level, can_spell

PLAYS = 51


@dataclass(frozen=True)
class Trial:
    """How a level went."""

    fitting: int
    """Known words that fit the opening board. No play can take more guesses than this."""
    guesses: list[int]

    @property
    def median(self) -> int:
        return median_low(self.guesses)

    @property
    def mean(self) -> float:
        return sum(self.guesses) / len(self.guesses)


def shown_places(answer: str, hint: str) -> list[int]:
    """A hint letter takes the first place of that letter that is still hidden."""
    return [i for i, letter in enumerate(answer) if answer[:i].count(letter) < hint.count(letter)]


def letter_mask(letters: str) -> int:
    return sum(1 << ord(letter) - ord("A") for letter in set(letters))


class Player:
    def __init__(self, vocabulary: Iterable[str]) -> None:
        self._by_length: dict[int, list[tuple[int, str]]] = defaultdict(list)
        for word in sorted(vocabulary):
            self._by_length[len(word)].append((letter_mask(word), word))

    def fitting_words(self, level: Level) -> list[str]:
        answer, absent = level.answer, ~letter_mask(level.tiles)
        places = shown_places(answer, level.hint)
        return [
            word
            for mask, word in self._by_length[len(answer)]
            if not mask & absent
            and all(word[place] == answer[place] for place in places)
            and can_spell(word, level.tiles)
        ]

    def try_level(self, level: Level) -> Trial:
        words = self.fitting_words(level)
        chance = random.Random(level.answer)
        return Trial(len(words), [play(level.answer, words, chance) for _ in range(PLAYS)])


def play(answer: str, words: list[str], chance: random.Random) -> int:
    """Guesses any word that agrees with all that the board has shown. Returns the guesses made."""
    guesses = 1
    while (guess := chance.choice(words)) != answer:
        tried = set(guess)
        marked = tried.intersection(answer)
        words = [word for word in words if word != guess and tried.intersection(word) == marked]
        guesses += 1
    return guesses
