"""Chooses a level's tiles and hint, so that it is as hard as its place in the game asks."""

from __future__ import annotations

import random
from dataclasses import dataclass, replace

from player import Player, Trial
from wordcraft.level import MOST_TILES, Level
from wordcraft.level_book import EXTRA_WORD_LEVELS, LEVELS_PER_DAY, LevelBook, suggestions

BEGINNER_LEVELS = 100
BEGINNER_MEDIAN = 3
LATER_MEDIAN = 6
MOST_GUESSES = 15

DEALS_TRIED = 40
RIVALS_TRIED = 8
RIVAL_REACH = 3
REWARD_EVERY = 4
# Hardness runs from 0 to 1. The story climbs towards its peak and breathes within every ten levels.
STORY_PEAK = 0.85
STORY_CLIMB = 0.55
BREATH = (0.12, -0.12, -0.06, 0.0, 0.03, -0.09, 0.0, 0.06, -0.03, 0.06)
HARD_LIST_EXTRA = 0.35
SIDE_STORY_HARDNESS = 0.2
DAILY_HARDNESS = (0.3, 0.5, 0.7)

# What the easiest and the hardest level ask for.
MEAN_GUESSES = (1.4, 2.8)
SPARE_TILES = (1, 6)
# A long word with few rivals is easy to simulate and hard to see, so it shows more and hides less.
HIDDEN_LETTERS = (4, 6)
LONG_WORD = 7


@dataclass(frozen=True)
class Brief:
    """What is asked of one level."""

    level: Level
    hardness: float
    median_limit: int = LATER_MEDIAN
    needs_suggestions: bool = False
    has_reward: bool = False

    def between(self, ends: tuple[float, float]) -> float:
        return ends[0] + (ends[1] - ends[0]) * min(1.0, max(0.0, self.hardness))

    def is_fair(self, trial: Trial) -> bool:
        return trial.fitting <= MOST_GUESSES and trial.median <= self.median_limit


def story_brief(level: Level, level_count: int, extra: float) -> Brief:
    number = level.number
    climb = STORY_PEAK * (number / level_count) ** STORY_CLIMB
    return Brief(
        level,
        hardness=climb + BREATH[number % len(BREATH)] + extra,
        median_limit=BEGINNER_MEDIAN if number <= BEGINNER_LEVELS else LATER_MEDIAN,
        needs_suggestions=number in EXTRA_WORD_LEVELS,
        has_reward=number % REWARD_EVERY == 0,
    )


def briefs(book: LevelBook) -> list[Brief]:
    count = len(book.story)
    return [
        *(story_brief(level, count, 0) for level in book.story),
        *(story_brief(level, count, HARD_LIST_EXTRA) for level in book.hard),
        *(Brief(level, SIDE_STORY_HARDNESS, BEGINNER_MEDIAN) for level in book.side),
        *(Brief(level, DAILY_HARDNESS[i % LEVELS_PER_DAY]) for i, level in enumerate(book.daily)),
    ]


@dataclass(frozen=True)
class Dealer:
    player: Player
    letter_weights: dict[str, float]
    familiar: set[str]

    def deal(self, brief: Brief) -> Level:
        """Seeded by the answer, so the same line always gets the same tiles."""
        level = brief.level
        chance = random.Random(level.answer)
        pick = chance.randrange(len(level.answer)) if brief.has_reward else None
        for shown in hint_lengths(brief):
            bare = replace(level, hint=level.answer[:shown])
            if best := self._best_deal(brief, bare, chance):
                if pick is None or level.reward or not (spare := best.spare_letters()):
                    return best
                return replace(best, reward=spare[pick % len(spare)])
        raise level.line.fault(f"found no fair tiles for {level.answer}")

    def _best_deal(self, brief: Brief, bare: Level, chance: random.Random) -> Level | None:
        target, spare = brief.between(MEAN_GUESSES), spare_tile_count(brief)
        rivals = self._rivals(bare, spare)
        fair: list[tuple[float, Level]] = []
        for attempt in range(DEALS_TRIED):
            invited = chance.sample(rivals, min(len(rivals), attempt % RIVALS_TRIED))
            level = replace(bare, tiles=self._tiles(bare.answer, spare, invited, chance))
            trial = self.player.try_level(level)
            teaches = level.hint or not brief.needs_suggestions or suggestions(level, self.familiar)
            if teaches and brief.is_fair(trial):
                fair.append((abs(trial.mean - target), level))
        return min(fair, key=lambda deal: deal[0])[1] if fair else None

    def _rivals(self, bare: Level, spare: int) -> list[str]:
        """Familiar words within reach of the spare tiles. They give the player something to try."""
        others = "".join(letter for letter in self.letter_weights if letter not in bare.answer)
        words = self.player.fitting_words(replace(bare, tiles=bare.answer + others))
        reach = min(spare, RIVAL_REACH)
        return [w for w in words if w in self.familiar and len(set(w) - set(bare.answer)) <= reach]

    def _tiles(self, answer: str, spare: int, rivals: list[str], chance: random.Random) -> str:
        tiles, count = answer, len(answer) + spare
        for rival in rivals:
            missing = "".join(letter for letter in rival if letter not in tiles)
            if len(tiles + missing) <= count:
                tiles += missing
        while len(tiles) < count:
            unused = {k: weight for k, weight in self.letter_weights.items() if k not in tiles}
            tiles += chance.choices(list(unused), list(unused.values()))[0]
        return tiles


def hint_lengths(brief: Brief) -> range:
    """The hint is the answer's beginning, as short as the brief and fairness allow."""
    length = len(brief.level.answer)
    hidden = round(brief.between(HIDDEN_LETTERS))
    return range(max(0, length - hidden), length - 1)


def spare_tile_count(brief: Brief) -> int:
    length = len(brief.level.answer)
    wanted = round(brief.between(SPARE_TILES)) - (length >= LONG_WORD)
    return max(1, min(wanted, MOST_TILES - length))
