"""Noises: books of sox recipes, each a few synthesized layers mixed together."""

import re
import tempfile
from collections.abc import Iterator
from functools import partial
from pathlib import Path

import mastering
from job import BakeError, Job, Output, Source

PATTERNS = ["*.sox"]

HEADROOM = -15.0  # dB, so that layers can pile up without clipping.


def jobs(sources: list[Source]) -> Iterator[Job]:
    for source in sources:
        text = re.sub(r"#.*", "", source.text())
        for name, recipe in re.findall(r"^\[(.+?)\]([^[]*)", text, re.MULTILINE):
            run = partial(bake, name, recipe.rstrip())
            yield Job(f'{source.name}, "{name}"', run, recipe=recipe.rstrip())


def bake(name: str, recipe: str, output: Output) -> None:
    level, *layers = recipe.split("\n")
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        waves: list[str] = []
        for layer in filter(str.strip, layers):
            for effects in repeats_of(layer):
                waves.append(f"{len(waves)}.wav")
                source = ["-r", str(mastering.RATE), "-n", *mastering.WAVE_FORMAT]
                mastering.sox(folder, *source, waves[-1], *effects)
        inputs = [word for wave in waves for word in ("-v", "1", wave)]
        mastering.sox(folder, *(["-m"] if len(waves) > 1 else []), *inputs, "mix.wav")
        ogg = mastering.ogg_path(name, output)
        mastering.master_effect(folder, "mix.wav", float(level or 0), ogg)


def repeats_of(layer: str) -> Iterator[list[str]]:
    """The sox effects that make the layer, once for each time it starts."""
    columns = layer.split("|")
    if len(columns) != 3:
        raise BakeError(f'a layer is "start times | dB | sox effects", not "{layer}"')
    starts, peak, effects = columns
    for start in starts.split():
        yield [*effects.split(), "norm", str(HEADROOM + float(peak)), "pad", start, "0.05"]
