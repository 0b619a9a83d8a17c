"""Books of cut-scene scripts, to animation controllers and the list of dramas. See docs/dramas.md."""

from functools import partial
from pathlib import Path
from typing import Any

from job import Job, Output, Source
from stagecraft.script import Moves, Script, read_book, read_moves
from wordcraft.lines import compact_json

SUFFIX = ".play"
PATTERNS = ["*" + SUFFIX]

DRAMA_FOLDER = "Dramas/"
TARGET = "Set"
DRAMA_PREFIX = f"AnimationControllers/{TARGET}_"
STAGECRAFT = sorted((Path(__file__).parent.parent / "stagecraft").glob("*.py"))


def jobs(sources: list[Source]) -> list[Job]:
    if not sources:
        return []
    content = sources[0].path.parents[sources[0].name.count("/")]
    clips = sorted(content.glob("Clips/*.json"))
    inputs = [source.path for source in sources] + clips + STAGECRAFT
    return [Job("scripts", partial(bake, sources, clips), inputs)]


def bake(sources: list[Source], clips: list[Path], output: Output) -> None:
    moves = read_moves(clips)
    configs = []
    for source in sources:
        opening, scripts = read_book(source.path)
        if not source.name.startswith(DRAMA_FOLDER):
            write_controllers(scripts, source.without(SUFFIX) + "/", moves, output)
            continue
        default = Script(source.path.stem + "_default", opening)
        write_controllers([default, *scripts], DRAMA_PREFIX, moves, output)
        configs.append(scene_config(source.path.stem, default, scripts))
    output.write("Configs/dramas.json", compact_json({"configs": configs}))


def write_controllers(scripts: list[Script], prefix: str, moves: Moves, output: Output) -> None:
    for script in scripts:
        output.write(f"{prefix}{script.name}.json", compact_json({script.name: script.stage(moves)}))


def scene_config(scene: str, default: Script, scripts: list[Script]) -> dict[str, Any]:
    def step(script: Script) -> dict[str, Any]:
        return {"target": "$" + TARGET, "value": script.name, "animated": True}

    def drama(script: Script) -> dict[str, Any]:
        sequel = {"skip_to": script.skip_to} if script.skip_to else {}
        return {"tag": script.name, "steps": [step(script) | {"trigger_complete": True} | sequel]}

    return {
        "scene": scene,
        "refs": {TARGET: TARGET},
        "default": [step(default)],
        "dramas": [drama(script) for script in scripts],
    }
