"""The keys, sounds and played clips of one state, gathered in order of time."""

from typing import Any

JUMP = "Jump"
SMOOTH = "InOutSine"
INSTANT = 0.01


class Clash(Exception):
    """A direction that cannot be followed."""


def stamp(time: float) -> str:
    return f"{round(time, 3):g}"


class Track:
    """One property of one node."""

    def __init__(self) -> None:
        self.keys: list[tuple[float, Any, str]] = []

    @property
    def value(self) -> Any:
        """After the last key. None stands for whatever the template set."""
        return self.keys[-1][1] if self.keys else None

    def jump(self, time: float, value: Any) -> None:
        if self._ends_at(time):
            time, _, ease = self.keys[-1]
            if ease == JUMP:
                self.keys.pop()
            else:
                time += INSTANT
        self.keys.append((time, value, JUMP))

    def glide(self, time: float, seconds: float, value: Any, ease: str = SMOOTH) -> None:
        if not self._ends_at(time):
            self.keys.append((time, self.value, JUMP))
        self.keys.append((time + seconds, value, ease))

    def _ends_at(self, time: float) -> bool:
        gap = time - self.keys[-1][0] if self.keys else 1
        if gap < -1.5 * INSTANT:
            raise Clash(f"the last change is not over until {stamp(self.keys[-1][0])}")
        return gap < INSTANT / 2


class Timeline:
    def __init__(self) -> None:
        self.tracks: dict[tuple[str, str], Track] = {}
        self.played: list[dict[str, Any]] = []
        self.cues: dict[str, dict[str, list[str]]] = {"sounds": {}, "events": {}}

    def track(self, node: str, name: str) -> Track:
        return self.tracks.setdefault((node, name), Track())

    def play(self, clip: str, node: str, start: float, end: float | None, blend: float) -> None:
        window = {"from": start} if end is None else {"from": start, "to": round(end, 3)}
        self.played.append({"clip": clip, "on": node, "blend": blend} | window)

    def cue(self, kind: str, time: float, name: str) -> None:
        self.cues[kind].setdefault(stamp(time), []).append(name)

    def state(self) -> dict[str, Any]:
        nodes: dict[str, Any] = {}
        for (node, name), track in self.tracks.items():
            if keys := {f"{stamp(time)} {ease}": value for time, value, ease in track.keys}:
                nodes.setdefault(node, {})[name] = keys
        return nodes | self.cues | {"play": self.played}
