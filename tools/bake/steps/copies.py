"""Texts and JSON files, which the game reads as they are."""

from job import Job, Output, Source, job_for

PATTERNS = ["*.json", "*.txt"]


def jobs(sources: list[Source]) -> list[Job]:
    return [job_for(source, copy) for source in sources]


def copy(source: Source, output: Output) -> None:
    if source.name.endswith(".json"):
        source.json()
    output.write(source.name, source.path.read_bytes())
