"""Music and musical effects: ABC tune books, played by a General MIDI synthesizer."""

import re
import tempfile
from collections.abc import Iterator
from functools import partial
from pathlib import Path

import mastering
from job import BakeError, Job, Output, Source, run_program

PATTERNS = ["*.abc"]

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
TICKS_PER_BEAT = 480
HALL = "pad 0 3 reverb 55 60 90 100 15 -5".split()
ROOM = "pad 0 1 reverb 30 60 50 100 5 -9".split()


def jobs(sources: list[Source]) -> Iterator[Job]:
    for source in sources:
        for name, tune in tunes_of(source):
            run = partial(bake, name, tune)
            yield Job(f'{source.name}, "{name}"', run, [SOUND_FONT], tune)


def tunes_of(book: Source) -> Iterator[tuple[str, str]]:
    """Each tune on its own, with the book's header."""
    header, *tunes = re.split(r"^X:.*\n", book.text(), flags=re.MULTILINE)
    for tune in tunes:
        title, _, body = tune.strip().partition("\n")
        if not title.startswith("T:"):
            raise BakeError(f"{book.name}: each X: line needs the sound's name in a T: line next")
        name = title[2:].strip()
        start = re.sub(r"\n+", "\n", f"X:1\n{header}\n")  # A blank line would end the tune.
        series = directive(body, "series")
        if series is None:
            yield name, f"{start}{body}\n"
        for member in (series or "").split():
            number, _, semitones = member.partition(":")
            yield name + number, f"{start}%%MIDI transpose {semitones}\n{body}\n"


def directive(tune: str, name: str) -> str | None:
    found = re.search(rf"^%%bake {name}\b(.*)", tune, re.MULTILINE)
    return found[1] if found else None


def bake(name: str, tune: str, output: Output) -> None:
    level = float(directive(tune, "level") or 0)
    ogg = mastering.ogg_path(name, output)
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        write_midi(folder, tune)
        synthesize(folder)
        if directive(tune, "loop") is None:
            mastering.sox(folder, "dry.wav", "wet.wav", *ROOM)
            mastering.master_effect(folder, "wet.wav", level, ogg)
        else:
            mastering.sox(folder, "dry.wav", "wet.wav", *HALL)
            mastering.master_loop(folder, "wet.wav", written_length(folder), level, ogg)


def write_midi(folder: Path, tune: str) -> None:
    (folder / "tune.abc").write_text(tune, encoding="utf-8")
    report = run_program("abc2midi", "tune.abc", "-o", "tune.mid", cwd=folder).decode()
    # It exits with success whatever it finds, a bar of the wrong length included. Voices of
    # unequal length are a fault in loops only.
    if complaint := re.search(r"^(Error|Warning)(?!.*quarter notes long).*", report, re.MULTILINE):
        raise BakeError(complaint[0])


def synthesize(folder: Path) -> None:
    # No user configuration, no built-in effects, and only the instruments in use are unpacked.
    options = "-n -i -q -f /dev/null -R 0 -C 0 -g 0.3 -o synth.dynamic-sample-loading=1"
    wave = f"-r {mastering.RATE} -O float -F dry.wav"
    run_program("fluidsynth", *options.split(), *wave.split(), SOUND_FONT, "tune.mid", cwd=folder)


def written_length(folder: Path) -> float:
    """Seconds from the first bar line to the last."""
    events = run_program("mftext", "tune.mid", cwd=folder).decode()
    tracks = [track for track in events.split("Track start") if "Note on" in track]
    ends = [int(re.findall(r"Time=(\d+)", track)[-1]) for track in tracks]
    beats = {round(end / TICKS_PER_BEAT) for end in ends}
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    if len(beats) != 1 or len(tempos) != 1:
        raise BakeError(f"a loop needs one tempo and voices of one length, not {sorted(beats)}")
    return beats.pop() * int(tempos.pop()) / 1e6
