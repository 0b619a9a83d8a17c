"""The game's fonts and their bold faces, taken from their Debian packages."""

from functools import partial
from pathlib import Path

from job import Job, Output, Source

PATTERNS: list[str] = []

INSTALLED = Path("/usr/share/fonts")
# A font's bold face, for text between <b> and </b>, is the family's next weight up. Quicksand has none
# above the body's, which the game then thickens itself.
FONTS = {
    "Fonts/title.ttf": INSTALLED / "opentype/league-spartan/LeagueSpartan-Bold.otf",
    "Fonts/title_bold.ttf": INSTALLED / "opentype/league-spartan/LeagueSpartan-Black.otf",
    "Fonts/body.ttf": INSTALLED / "truetype/quicksand/Quicksand-Bold.ttf",
    "Fonts/light.ttf": INSTALLED / "truetype/quicksand/Quicksand-Medium.ttf",
    "Fonts/light_bold.ttf": INSTALLED / "truetype/quicksand/Quicksand-Bold.ttf",
}


def jobs(_sources: list[Source]) -> list[Job]:
    return [Job(name, partial(copy, name), [font]) for name, font in FONTS.items()]


def copy(name: str, output: Output) -> None:
    output.write(name, FONTS[name].read_bytes())
