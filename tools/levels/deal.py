#!/usr/bin/env python3
"""Deals tiles to the levels that have none, plays every level, prints how that went, and
names what an editor would mark."""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path
from statistics import mean

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from dealer import Dealer, briefs
from job import BakeError
from player import Player, Trial
from review import review
from wordcraft.level import Level
from wordcraft.level_book import LEVELS_PER_DAY, LevelBook
from wordcraft.lexicon import Lexicon

LEVELS_PER_ROW = 100
HEADINGS = ("levels", "letters", "tiles", "hidden", "words that fit", "mean guesses",
            "highest median", "most guesses")  # fmt: skip


def player_for(book: LevelBook, lexicon: Lexicon) -> Player:
    return Player(lexicon.everyday | {level.answer for level in book.levels})


def write_back(level: Level) -> None:
    path = level.line.path
    lines = path.read_text(encoding="utf-8").splitlines()
    lines[level.line.number - 1] = level.format()
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def deal_missing(content: Path) -> None:
    book, lexicon = LevelBook.read(content / "Levels"), Lexicon(content / "Levels")
    supply = json.loads((content / "Configs" / "letters_appear.json").read_bytes())["data"]
    weights = {entry["l"]: entry["r"] for entry in supply}
    dealer = Dealer(player_for(book, lexicon), weights, lexicon.familiar)
    for brief in briefs(book):
        if not brief.level.tiles:
            write_back(dealer.deal(brief))


def play_all(book: LevelBook, lexicon: Lexicon) -> dict[Level, Trial]:
    """Refuses a level that is broken or unfair, whoever dealt it."""
    book.check(lexicon)
    player = player_for(book, lexicon)
    trials = {}
    for brief in briefs(book):
        trial = trials[brief.level] = player.try_level(brief.level)
        complaint = f"unfair: {trial.fitting} words fit, the median is {trial.median} guesses"
        brief.level.line.require(brief.is_fair(trial), complaint)
    return trials


def table_row(name: str, levels: list[Level], trials: dict[Level, Trial]) -> list[str]:
    played = [trials[level] for level in levels]
    means = (
        mean(len(level.answer) for level in levels),
        mean(len(level.tiles) for level in levels),
        mean(len(level.answer) - len(level.hint) for level in levels),
        mean(trial.fitting for trial in played),
        mean(trial.mean for trial in played),
    )
    peaks = max(trial.median for trial in played), max(max(trial.guesses) for trial in played)
    return [name, *(f"{value:.1f}" for value in means), *map(str, peaks)]


def table(book: LevelBook, trials: dict[Level, Trial]) -> str:
    groups = {}
    for start in range(0, len(book.story), LEVELS_PER_ROW):
        levels = book.story[start : start + LEVELS_PER_ROW]
        groups[f"{levels[0].number}-{levels[-1].number}"] = levels
    groups |= {"hard list": book.hard, "side story": book.side}
    for place in range(LEVELS_PER_DAY):
        groups[f"daily, level {place + 1}"] = book.daily[place::LEVELS_PER_DAY]
    rows = [list(HEADINGS), ["---"] * len(HEADINGS)]
    rows += [table_row(name, levels, trials) for name, levels in groups.items() if levels]
    return "\n".join(f"| {' | '.join(row)} |" for row in rows)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    content = parser.parse_args().content
    try:
        deal_missing(content)
        book, lexicon = LevelBook.read(content / "Levels"), Lexicon(content / "Levels")
        print(table(book, play_all(book, lexicon)))
        findings = review(content / "Levels", lexicon)
    except (BakeError, OSError) as error:
        print(f"deal: {error}", file=sys.stderr)
        return 1
    for finding in findings:
        print(f"deal: {finding}", file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
