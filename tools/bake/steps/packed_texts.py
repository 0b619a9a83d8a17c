"""Default configurations, shipped with their bytes packed two to a character."""

import json

from job import Job, Output, Source, job_for

SUFFIX = ".packed.json"
PATTERNS = ["*" + SUFFIX]

# The marker also pads the bytes to whole characters. Neither form reads as white space.
ODD_LENGTH_MARKER = b"\x01"
EVEN_LENGTH_MARKER = b"\x02\x01"


def jobs(sources: list[Source]) -> list[Job]:
    return [job_for(source, pack) for source in sources]


def pack(source: Source, output: Output) -> None:
    # Pure ASCII, so that no pair of bytes can form a lone surrogate.
    data = json.dumps(source.json(), separators=(",", ":")).encode("ascii")
    marker = ODD_LENGTH_MARKER if len(data) % 2 else EVEN_LENGTH_MARKER
    output.write(source.without(SUFFIX) + ".txt", (marker + data).decode("utf-16-le"))
