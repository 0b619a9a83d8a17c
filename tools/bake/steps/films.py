"""Animated SVG drawings to a looping video, and its first frame as a poster."""

import copy
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from job import BakeError, Job, Output, Source, job_for, run_program

from steps.pictures import SVG, numbers, parse

SUFFIX = ".film.svg"
PATTERNS = ["*" + SUFFIX]

FRAME_RATE = 20


def jobs(sources: list[Source]) -> list[Job]:
    return [job_for(source, bake) for source in sources]


def bake(source: Source, output: Output) -> None:
    film = parse(source)
    (seconds,) = numbers(film, "data-seconds", [0])
    count = round(seconds * FRAME_RATE)
    if count < 1:
        raise BakeError("needs its length in data-seconds")
    stills = (ElementTree.tostring(still(film, frame / count)) for frame in range(count))
    frames = [run_program("rsvg-convert", stdin=drawing) for drawing in stills]
    name = source.without(SUFFIX)
    output.write(name + ".png", frames[0])
    reading = ["-v", "error", "-f", "image2pipe", "-framerate", str(FRAME_RATE), "-i", "-"]
    writing = ["-c:v", "libx264", "-pix_fmt", "yuv420p", output.path(name + ".mp4")]
    run_program("ffmpeg", *reading, *writing, stdin=b"".join(frames))


def still(film: Element, progress: float) -> Element:
    """The drawing with each animateTransform, which spans the whole film, fixed at one moment."""
    drawing = copy.deepcopy(film)
    for element in list(drawing.iter()):
        for animation in element.findall(SVG + "animateTransform"):
            values = " ".join(f"{value:g}" for value in between(animation.get("values", ""), progress))
            element.set("transform", f"{animation.get('type')}({values})")
            element.remove(animation)
    return drawing


def between(values: str, progress: float) -> list[float]:
    try:
        keys = [[float(word) for word in key.split()] for key in values.split(";")]
        index, part = divmod(progress * (len(keys) - 1), 1)
        return [a + (b - a) * part for a, b in zip(keys[int(index)], keys[int(index) + 1], strict=True)]
    except (ValueError, IndexError) as error:
        raise BakeError(f'values="{values}" must hold two or more keys of equal length') from error
