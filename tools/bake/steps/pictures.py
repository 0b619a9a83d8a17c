"""SVG drawings, alone or in sheets, to PNG, and the index of their sizes and borders."""

import json
import re
from collections.abc import Iterator
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from job import BakeError, Facts, Job, Output, Source, job_for, run_program

PATTERNS = ["*.svg"]

SHEET_SUFFIX = ".sheet.svg"
SVG = "{http://www.w3.org/2000/svg}"
GEOMETRY = ("x", "y", "width", "height", "viewBox")
LARGEST_SIDE = 4096  # In pixels: what every graphics card takes as one texture.


def jobs(sources: list[Source]) -> list[Job]:
    return [job_for(source, bake) for source in sources]


def index(facts: Facts) -> dict[str, str]:
    lines = [f"{json.dumps(name)}: {json.dumps(facts[name])}" for name in sorted(facts)]
    return {"pictures.json": "{\n" + ",\n".join(lines) + "\n}\n"}


def bake(source: Source, output: Output) -> Facts:
    root = parse(source)
    if not source.name.endswith(SHEET_SUFFIX):
        name = source.without(".svg")
        return {name: render(root, name, output)}
    facts: Facts = {}
    for child, picture in split_sheet(root):
        name = f"{source.without(SHEET_SUFFIX)}/{child}"
        try:
            if name in facts:
                raise BakeError("the id is used twice")
            facts[name] = render(picture, name, output)
        except BakeError as error:
            raise BakeError(f'picture "{child}": {error}') from error
    return facts


def parse(source: Source) -> Element:
    try:
        root = ElementTree.parse(source.path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"invalid SVG: {error}") from error
    if root.tag != SVG + "svg":
        raise BakeError(f'the root must be <svg xmlns="{SVG[1:-1]}">')
    if root.find(f".//{SVG}feDropShadow") is not None:
        raise BakeError("rsvg-convert drops feDropShadow: use blur, offset and merge")
    return root


def split_sheet(sheet: Element) -> Iterator[tuple[str, Element]]:
    """Each child as a whole drawing, with the sheet's attributes, definitions and styles."""
    shared = [element for element in sheet if element.tag in (SVG + "defs", SVG + "style")]
    inherited = {key: value for key, value in sheet.items() if key not in GEOMETRY}
    children = sheet.findall(SVG + "svg")
    for child in children:
        name = child.get("id", "")
        if not re.fullmatch(r"[\w-][\w.-]*", name):
            raise BakeError(f'a picture of a sheet needs a plain id, not "{name}"')
        picture = Element(SVG + "svg", inherited | child.attrib)
        # A child may be named like the definition it uses, and its place only lays out the sheet.
        for key in ("id", "x", "y"):
            picture.attrib.pop(key, None)
        picture.extend([*shared, *child])
        # A picture may <use> another of its sheet.
        borrowed = ElementTree.SubElement(picture, SVG + "defs")
        while loose := loose_references(picture):
            siblings = [sibling for sibling in children if sibling.get("id") in loose]
            if not siblings:
                break
            borrowed.extend(siblings)
        yield name, picture


def loose_references(picture: Element) -> set[str]:
    wanted: set[str] = set()
    defined: set[str] = set()
    for element in picture.iter():
        for key, value in element.items():
            if key == "id":
                defined.add(value)
            elif key.endswith("href") and value.startswith("#"):
                wanted.add(value[1:])
            elif "url(" in value:
                wanted.update(re.findall(r"url\(['\"]?#([^'\")]+)", value))
    return wanted - defined


def numbers(picture: Element, attribute: str, default: list[float]) -> list[float]:
    """The attribute's numbers, as many as the default has."""
    text = picture.get(attribute)
    if text is None:
        return default
    try:
        values = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != len(default):
        raise BakeError(f'{attribute}="{text}" must hold {len(default)} plain number(s)')
    return [int(value) if value.is_integer() else value for value in values]


def render(picture: Element, name: str, output: Output) -> list[float]:
    """Writes the PNG, and returns width, height and the four borders in canvas units."""
    box = numbers(picture, "viewBox", [0, 0, 0, 0])
    (width,) = numbers(picture, "width", [box[2]])
    (height,) = numbers(picture, "height", [box[3]])
    (scale,) = numbers(picture, "data-scale", [1])
    left, top, right, bottom = numbers(picture, "data-slice", [0, 0, 0, 0])
    pixels = [round(width * scale), round(height * scale)]
    if min(pixels) < 1 or max(pixels) > LARGEST_SIDE:
        raise BakeError(f"needs a width and a height of 1 to {LARGEST_SIDE} pixels")
    if left + right > width or top + bottom > height:
        raise BakeError("the borders of data-slice overlap")
    if loose := loose_references(picture):
        raise BakeError(f"refers to #{min(loose)}, which it does not define")
    size = [f"--width={pixels[0]}", f"--height={pixels[1]}"]
    png = run_program("rsvg-convert", *size, stdin=ElementTree.tostring(picture))
    output.write(name + ".png", png)
    return [width, height, left, top, right, bottom]
