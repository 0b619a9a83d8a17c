"""What an editor would mark in the levels: answers that echo, clues that repeat or give away."""

from __future__ import annotations

import re
from collections import Counter
from collections.abc import Iterator
from itertools import combinations
from pathlib import Path

from screen import Screen
from wordcraft.chapters import Chapter, read_chapters
from wordcraft.level import Level
from wordcraft.level_book import LevelBook
from wordcraft.lexicon import Lexicon

# Answers that share a root must lie further apart than this.
STORY_ROOT_SPAN = 30
DAILY_ROOT_SPAN = 10
# A shared word that few clues use makes two clues sound alike.
RARE_WORD_CLUES = 6
ECHO_RUN = 3
CARD_REACH = 3

PREFIXES = {"A", "BE", "DIS", "EN", "IM", "IN", "MIS", "RE", "UN"}
SUFFIXES = {"AL", "ANCE", "ED", "EN", "ENCE", "ER", "ERY", "FUL", "IE", "ING", "ION", "ISH", "IST", "ITY", "LESS",
            "LY", "MENT", "NESS", "OR", "S", "Y"}  # fmt: skip
SHORTEST_ROOT = 3
SHORTEST_WORD_PART = 3
# Shared beginnings this long that leave at most one letter over, as in SILENT and SILENCE.
LONG_BEGINNING = 5
STOP_WORDS = set(
    "a all an and any are as at be but by can do does for from has have if in into is it it's its just may more "
    "most no not of off on one or out so some than that the this to up very was what when where which who whose "
    "with you your".split()
)  # fmt: skip


def stem(word: str) -> str:
    """Enough to hear TRACKS in TRACK and MASHED in MASH."""
    word = word.lower().removesuffix("'s").removesuffix("'")
    if word.endswith("ies") and len(word) > 4:
        return word[:-3] + "y"
    if word.endswith("s") and not word.endswith("ss") and len(word) > 3:
        word = word[:-1]
    for ending, shortest in (("ing", 6), ("ed", 5)):
        if word.endswith(ending) and len(word) >= shortest:
            word = word.removesuffix(ending)
    bare = word.removesuffix("e")
    return bare if len(word) > 3 and bare not in STOP_WORDS else word


def words_of(text: str) -> list[str]:
    return [stem(word) for word in re.findall(r"[A-Za-z']+", text)]


def share_root(one: str, other: str, dictionary: set[str]) -> bool:
    """SLEEP and ASLEEP, VISIBLE and INVISIBLE, WATER and WATERFALL, SILENT and SILENCE."""
    short, long = sorted((one, other), key=len)
    if len(short) < SHORTEST_ROOT or short == long:
        return False
    rest = {long.removeprefix(short)} if long.startswith(short) else set()
    rest |= {long.removeprefix(short[:-1])} if short[-1] in "EY" and long.startswith(short[:-1]) else set()
    if rest & SUFFIXES or any(len(part) >= SHORTEST_WORD_PART and part in dictionary for part in rest):
        return True
    head = long.removesuffix(short)
    if long.endswith(short) and (head in PREFIXES or (len(head) >= SHORTEST_WORD_PART and head in dictionary)):
        return True
    same = next((i for i, (a, b) in enumerate(zip(short, long)) if a != b), len(short))
    return same >= LONG_BEGINNING and same >= len(short) - 1


def where(level: Level) -> str:
    return f"{level.line.path.name}:{level.line.number} {level.answer}"


def echoed_answers(book: LevelBook, dictionary: set[str]) -> Iterator[str]:
    """A player meets the story in order, a hard level in its twin's place, and the daily levels day by day."""
    story = book.story + book.hard
    for levels, span in ((story, STORY_ROOT_SPAN), (book.daily, DAILY_ROOT_SPAN), (book.side, len(book.side))):
        for one, other in combinations(levels, 2):
            gap = abs(one.number - other.number)
            # A hard level and the story level that it replaces are never both played.
            twins = levels is story and gap == 0
            if gap <= span and not twins and share_root(one.answer, other.answer, dictionary):
                yield f"{where(one)} and {where(other)} share a root, too close together"


class Clue:
    def __init__(self, level: Level) -> None:
        self.level, self.words = level, words_of(level.clue)
        self.answer = stem(level.answer)
        self.content = {word for word in self.words if word not in STOP_WORDS}
        runs = (tuple(self.words[i : i + ECHO_RUN]) for i in range(len(self.words) - ECHO_RUN + 1))
        # Runs of words that carry at least two words of substance.
        self.runs = {run for run in runs if sum(word not in STOP_WORDS for word in run) >= 2}

    def names(self, other: Clue) -> bool:
        return other.answer in self.content


def repeated_clues(levels: list[Level], dictionary: set[str]) -> Iterator[str]:
    """Each clue leans on the other's answer, or two clues say the same in the same words."""
    clues = [Clue(level) for level in levels if level.clue]
    used = Counter(word for clue in clues for word in clue.content)
    for one, other in combinations(clues, 2):
        pair = f"{where(one.level)} and {where(other.level)}"
        shared = one.content & other.content
        if one.names(other) and other.names(one):
            yield f"{pair}: each clue names the other's answer"
        elif (one.names(other) or other.names(one)) and any(used[word] <= RARE_WORD_CLUES for word in shared):
            yield f"{pair}: one clue names the other's answer and both say {', '.join(sorted(shared))}"
        elif common := one.runs & other.runs:
            yield f"{pair}: both clues say \"{' '.join(min(common))}\""
        elif shared and share_root(one.level.answer, other.level.answer, dictionary):
            yield f"{pair}: related answers, and both clues say {', '.join(sorted(shared))}"


def telling_cards(chapters: list[Chapter], story: list[Level]) -> Iterator[str]:
    """A chapter's card, its name in the ribbon over its talk, is read just before its first levels."""
    for chapter in chapters:
        said = set(words_of(" ".join([chapter.name, *(text for texts in chapter.texts.values() for text in texts)])))
        for level in story[chapter.levels[0] - 1 : chapter.levels[0] - 1 + CARD_REACH]:
            if stem(level.answer) in said:
                yield f"{chapter.line.path.name}:{chapter.line.number}: the card names {where(level)}"


def refused_answers(levels: list[Level], screen: Screen) -> Iterator[str]:
    for level in levels:
        if refusal := screen.refusal(level.answer):
            yield f"{where(level)} {refusal}"


def review(folder: Path, lexicon: Lexicon) -> list[str]:
    book = LevelBook.read(folder)
    chapters = read_chapters(folder / "story.chapters", len(book.story))
    return [
        *refused_answers(book.levels, Screen.read(lexicon)),
        *echoed_answers(book, lexicon.dictionary),
        *repeated_clues(book.levels, lexicon.dictionary),
        *telling_cards(chapters, book.story),
    ]
