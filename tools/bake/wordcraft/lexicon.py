"""The game's words: the installed SCOWL lists, less the block list."""

from __future__ import annotations

import fnmatch
import re
from functools import cached_property
from pathlib import Path

from job import BakeError

from .lines import read_lines

SCOWL = Path("/usr/share/dict/scowl")
STORY_LENGTHS = range(3, 11)

# SCOWL ranks words by "size": the smaller, the more common.
SIZES = (10, 20, 35, 40, 50, 55, 60, 70)
FAMILIAR_SIZE = 20
EVERYDAY_SIZE = 35
DICTIONARY_SIZE = 60
AMERICAN = ("english", "american")
ALL_SPELLINGS = (*AMERICAN, "british")

# Lower case only, which leaves out names; with a vowel, which leaves out "cs" and "shh".
PLAIN_WORD = re.compile(r"^(?=[a-z]*[aeiouy])[a-z]+$", re.MULTILINE)


def scowl_files(spellings: tuple[str, ...], largest: int) -> list[Path]:
    sizes = [size for size in SIZES if size <= largest]
    return [SCOWL / f"{spelling}-words.{size}" for spelling in spellings for size in sizes]


def read_words(path: Path) -> list[str]:
    return [word for line in read_lines(path) for word in line.text.upper().split()]


class Lexicon:
    """Every word is in capitals."""

    def __init__(self, levels_folder: Path) -> None:
        self._blocked_path = levels_folder / "blocked.words"
        self._added_path = levels_folder / "extra.words"

    @property
    def inputs(self) -> list[Path]:
        return [self._blocked_path, self._added_path, *scowl_files(ALL_SPELLINGS, SIZES[-1])]

    @cached_property
    def familiar(self) -> set[str]:
        """What the game may suggest to a beginner."""
        return self._load(AMERICAN, FAMILIAR_SIZE)

    @cached_property
    def everyday(self) -> set[str]:
        """What a player can be expected to think of."""
        return self._load(AMERICAN, EVERYDAY_SIZE)

    @cached_property
    def dictionary(self) -> set[str]:
        return self._load(AMERICAN, DICTIONARY_SIZE)

    @cached_property
    def extra(self) -> set[str]:
        """Accepted from the player, never asked for: rare words and British spellings."""
        words = self._load(ALL_SPELLINGS, SIZES[-1]) | self._allowed(read_words(self._added_path))
        return {word for word in words - self.dictionary if len(word) in STORY_LENGTHS}

    @cached_property
    def _block_list(self) -> tuple[set[str], re.Pattern[str]]:
        entries = read_words(self._blocked_path)
        plain = {entry for entry in entries if "*" not in entry}
        plain |= {entry + "S" for entry in plain if not entry.endswith("S")}
        patterns = [fnmatch.translate(entry) for entry in entries if "*" in entry]
        return plain, re.compile("|".join(patterns) or "$")

    def _allowed(self, words: list[str]) -> set[str]:
        plain, pattern = self._block_list
        return {word for word in words if not pattern.match(word)} - plain

    def _load(self, spellings: tuple[str, ...], largest: int) -> set[str]:
        if not SCOWL.is_dir():
            raise BakeError("the package scowl is not installed")
        files = scowl_files(spellings, largest)
        text = "\n".join(path.read_text(encoding="latin-1") for path in files)
        return self._allowed([word.upper() for word in PLAIN_WORD.findall(text)])
