"""The game's three fonts, taken from their Debian packages."""

from functools import partial
from pathlib import Path

from job import Job, Output, Source

PATTERNS: list[str] = []

INSTALLED = Path("/usr/share/fonts")
FONTS = {
    "Fonts/title.ttf": INSTALLED / "opentype/league-spartan/LeagueSpartan-Bold.otf",
    "Fonts/body.ttf": INSTALLED / "truetype/quicksand/Quicksand-Bold.ttf",
    "Fonts/light.ttf": INSTALLED / "truetype/quicksand/Quicksand-Medium.ttf",
}


def jobs(_sources: list[Source]) -> list[Job]:
    return [Job(name, partial(copy, name), [font]) for name, font in FONTS.items()]


def copy(name: str, output: Output) -> None:
    output.write(name, FONTS[name].read_bytes())
