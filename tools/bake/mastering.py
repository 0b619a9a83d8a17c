"""The last stage of every sound: brought to the common loudness, and encoded."""

import re
from pathlib import Path

from job import BakeError, Output, run_program

RATE = 44100  # The game's mixer plays this rate only.
WAVE_FORMAT = ("-r", str(RATE), "-e", "float", "-b", "32")

EFFECT_LOUDNESS = -17.0  # dB RMS of the loudest tenth of a second.
MUSIC_LOUDNESS = -27.0  # dB RMS of the whole track: well under the effects.
PEAK_CEILING = -2.0  # Leaves room for the encoder's overshoot.
SILENCE = -70.0
EASE_IN = 0.001  # seconds
LEAD_IN = 0.002  # seconds
OGG_QUALITY = "3"


def sox(folder: Path, *arguments: str) -> bytes:
    # -R fixes the noise generators' seed and the Ogg serial number: the same bytes every time.
    return run_program("sox", "-R", "-V1", *arguments, cwd=folder, with_errors=True)


def measure(folder: Path, wave: str, figure: str, *weighting: str) -> float:
    report = sox(folder, wave, "-n", *weighting, "stats", "-w", "0.1").decode()
    found = re.search(rf"^{figure} dB\s+(\S+)", report, re.MULTILINE)
    if not found or not float(found[1]) > SILENCE:
        raise BakeError("is silent")
    return float(found[1])


def encode(folder: Path, wave: str, figure: str, target: float, ogg: Path) -> None:
    # The ear, like a small speaker, makes little of deep bass. The padding fills the window.
    loudness = measure(folder, wave, figure, "highpass", "-1", "150", "pad", "0.6", "0.2")
    gain = min(target - loudness, PEAK_CEILING - measure(folder, wave, "Pk lev"))
    sox(folder, wave, "-C", OGG_QUALITY, str(ogg), "gain", f"{gain:.2f}")


def ogg_path(name: str, output: Output) -> Path:
    return output.path(f"Sound/{name}.ogg")


def master_effect(folder: Path, wave: str, level: float, ogg: Path) -> None:
    """Also cuts the tail where it has died away, and eases in the first instant."""
    cut_tail = "reverse silence 1 0.001 -54d fade t 0.02 reverse".split()
    # A sound that starts at full swing pops in the speaker. A millisecond eases it in, and a little
    # silence before it takes the encoder's smear.
    ease_in = ["fade", "h", str(EASE_IN), "pad", str(LEAD_IN), "0"]
    sox(folder, wave, "effect.wav", "highpass", "30", "norm", "-3", *cut_tail, *ease_in)
    encode(folder, "effect.wav", "RMS Pk", EFFECT_LOUDNESS + level, ogg)


def master_loop(folder: Path, wave: str, seconds: float, level: float, ogg: Path) -> None:
    """What rings on past the end is mixed into the start, so the loop has no seam."""
    length = f"{round(seconds * RATE)}s"
    sox(folder, wave, "tail.wav", "trim", length)
    sox(folder, "-m", wave, "tail.wav", "loop.wav", "trim", "0", length)
    encode(folder, "loop.wav", "RMS lev", MUSIC_LOUDNESS + level, ogg)
