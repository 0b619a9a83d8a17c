#!/usr/bin/env python3
"""Checks that includes point one way: engine <- frame <- rules <- features <- host, app."""

import re
import sys
from pathlib import Path, PurePosixPath

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include (["<])([^">]+)', re.MULTILINE)
PLATFORM_HEADER = re.compile(r"SDL|curl/|libav|libsw|vorbis/|httplib|jni\.h")
# Slow to compile, so it stays in the few sources that parse or write JSON.
HEAVY_HEADER = re.compile(r"nlohmann/")
ENGINE, FRAME, RULES, FEATURE, OUTSIDE = range(5)
TOP_FOLDERS = {"engine": ENGINE, "frame": FRAME, "host": OUTSIDE, "app": OUTSIDE}


def layer_of(path: PurePosixPath) -> int:
    return TOP_FOLDERS.get(path.parts[0], RULES if path.parts[1:2] == ("rules",) else FEATURE)


def fault_of(source: PurePosixPath, bracket: str, header: str) -> str | None:
    if bracket == "<":
        if source.suffix == ".h" and HEAVY_HEADER.match(header):
            return "is too heavy for a header"
        allowed = layer_of(source) in (ENGINE, OUTSIDE) or not PLATFORM_HEADER.match(header)
        return None if allowed else "is a platform header"
    if not (SOURCES / header).is_file():
        return "is not written from src/"
    return "lies in a higher layer" if layer_of(PurePosixPath(header)) > layer_of(source) else None


def main() -> int:
    faults = 0
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        source = PurePosixPath(file.relative_to(SOURCES))
        for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if fault := fault_of(source, bracket, header):
                print(f"src/{source}: {header} {fault}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
