"""Reads a book of scripts, and stages each as a state of an animator."""

import json
import re
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from stagecraft.actor import Actor
from stagecraft.timeline import Clash, Timeline
from wordcraft.lines import Line, read_lines

HOLD = 86400
"""A scene is a loop that never comes round: it keeps its last pose, and is undone when left."""

PROP_SLOTS = {"Prop": 6, "Back": 4}
CAST = {
    "Otis": ("Person", 510),
    "PriMan": ("Person", 510),
    "Burglar": ("Person", 510),
    "Captain": ("Person", 520),
    "Guard": ("Person", 520),
    "Warden": ("Person", 640),
    "Cook": ("Person", 570),
    "Nell": ("Person", 490),
    "Gull": ("Gull", 190),
    "Rat": ("Rat", 110),
    "Comma": ("Spider", 30),
}
"""Whose moves each member of the cast makes, and how tall they stand."""

Moves = dict[str, dict[str, str]]


def read_moves(paths: list[Path]) -> Moves:
    """By kind of actor, the clip for each verb."""
    return {
        path.stem: {
            state.lower(): f"Clips/{path.stem}:{state}"
            for state in json.loads(path.read_text(encoding="utf-8"))
            if state != "note"
        }
        for path in paths
    }


@dataclass
class Script:
    name: str
    lines: list[Line] = field(default_factory=list)
    skip_to: str = ""
    """Known once it is staged."""

    def stage(self, moves: Moves) -> dict[str, Any]:
        director = Director(self, moves)
        for line in self.lines:
            try:
                director.follow(line.text)
            except (Clash, TypeError, ValueError) as error:
                raise line.fault(str(error)) from error
        return {"length": HOLD, "loop": True} | director.timeline.state()


def read_book(path: Path) -> tuple[list[Line], list[Script]]:
    """The opening, and the scripts, each of which starts with it."""
    opening: list[Line] = []
    scripts: list[Script] = []
    for line in read_lines(path):
        if heading := re.match(r"\[(\w+)\]", line.text):
            line.require(all(heading[1] != other.name for other in scripts), "the name is taken")
            scripts.append(Script(heading[1], list(opening)))
        else:
            (scripts[-1].lines if scripts else opening).append(line)
    return opening, scripts


def read_word(word: str) -> float | str:
    return float(word) if re.fullmatch(r"-?[\d.]+", word) else word.strip('"')


def read_commands(text: str) -> list[list[float | str]]:
    """Commands are parted by semicolons, and a quoted text is one word."""
    commands = re.findall(r'(?:"[^"]*"|[^;"])+', text)
    return [[read_word(word) for word in re.findall(r'"[^"]*"|\S+', part)] for part in commands]


class Director:
    def __init__(self, script: Script, moves: Moves) -> None:
        self.script = script
        self.moves = moves
        self.timeline = Timeline()
        self.actors: dict[str, Actor] = {}
        self.slots_taken = dict.fromkeys(PROP_SLOTS, 0)

    def follow(self, text: str) -> None:
        """A line is a time, and directions parted by bars."""
        time, rest = text.split(maxsplit=1)
        for direction in rest.split("|"):
            who, _, what = direction.strip().partition(" ")
            self.direct(float(time), who, what.strip())

    def direct(self, time: float, who: str, what: str) -> None:
        if who == "sound":
            self.timeline.cue("sounds", time, what)
        elif who == "raise":
            self.timeline.cue("events", time, what)
        elif who == "end":
            self.timeline.cue("events", time, "OnDramaStepComplete 0")
            self.script.skip_to = what
        else:
            commands = read_commands(what)
            if who not in self.actors:
                self.actors[who] = self.cast(who, behind=["behind"] in commands)
            self.actors[who].now = time
            for verb, *arguments in commands:
                if verb != "behind":
                    self.actors[who].obey(str(verb), arguments)

    def cast(self, who: str, behind: bool) -> Actor:
        kind, height = CAST.get(who, ("Thing", 0))
        moves = self.moves["Thing"] | self.moves[kind]
        if who[0].isupper():
            return Actor(self.timeline, who, moves, height)
        row = "Back" if behind else "Prop"
        self.slots_taken[row] += 1
        if self.slots_taken[row] > PROP_SLOTS[row]:
            raise Clash(f"the set has no room for {who}")
        prop = Actor(self.timeline, f"{row}{self.slots_taken[row]}", moves, height)
        prop.becomes(who.partition("#")[0])
        return prop
