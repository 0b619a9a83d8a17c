"""Someone or something on the set. Each public method is a verb of the scripts."""

from stagecraft.timeline import SMOOTH, Clash, Timeline, Track

FACES = ("calm", "talk", "happy", "worried", "shocked", "sly", "strain", "asleep")
TURN_TIME = 0.16
POP_TIME = 0.25
RESTART_TIME = 0.04
BLEND = 0.16

BUBBLE_REACH = 450
"""How far from the middle a bubble's edge may lie."""
BUBBLE_LETTER_WIDTH = 23
BUBBLE_MARGIN = 120
BUBBLE_WIDTHS = (280, 760)
BUBBLE_HEIGHTS = (160, 220)
BUBBLE_LIFT = 70
TAIL_INSET = 90


def picture_path(name: str) -> str:
    folder = "" if "/" in name else "objects/" if name.startswith(("tool_", "item_")) else "props/"
    return f"Art/{folder}{name}"


def clamp(value: float, least: float, most: float) -> float:
    return max(least, min(value, most))


class Actor:
    def __init__(self, timeline: Timeline, node: str, moves: dict[str, str], height: float) -> None:
        self._timeline = timeline
        self._node = node
        self._moves = moves
        self._height = height
        self._breathes = False
        self.now = 0.0

    def obey(self, verb: str, arguments: list[float | str]) -> None:
        if verb in FACES:
            self._track("picture", "Face").jump(self.now, "head_" + verb)
        elif verb in self._moves:
            self._move(verb, *arguments)
        elif verb != "obey" and verb.isalpha() and callable(getattr(self, verb, None)):
            getattr(self, verb)(*arguments)
        else:
            raise Clash(f'"{verb}" is nothing that this actor can do')

    def stands(self, x: float, y: float = 0) -> None:
        self._track("x").jump(self.now, x)
        self._track("y").jump(self.now, y)
        if "breathe" in self._moves and not self._breathes:
            self._breathes = True
            self._move("breathe")

    def at(self, x: float, y: float = 0) -> None:
        self.stands(x, y)
        if self._track("active").value and self.now > 0:
            # Hidden for a moment, a burst of particles starts afresh.
            self._track("active").jump(self.now - RESTART_TIME, False)
        self.show()

    def show(self) -> None:
        self._track("active").jump(self.now, True)

    def hide(self) -> None:
        self._track("active").jump(self.now, False)

    def to(self, x: float, y: float, seconds: float, ease: str = SMOOTH) -> None:
        self._track("x").glide(self.now, seconds, x, ease)
        self._track("y").glide(self.now, seconds, y, ease)

    def arc(self, x: float, y: float, seconds: float, rise: float = 150) -> None:
        height = self._track("y")
        self._track("x").glide(self.now, seconds, x, "Linear")
        height.glide(self.now, seconds / 2, max(height.value or 0, y) + rise, "OutQuad")
        height.glide(self.now + seconds / 2, seconds / 2, y, "InQuad")

    def left(self) -> None:
        self._face(180)

    def right(self) -> None:
        self._face(0)

    def size(self, scale: float, seconds: float = 0) -> None:
        self._change("scale", scale, seconds)

    def width(self, scale: float, seconds: float = 0) -> None:
        self._change("scaleX", scale, seconds)

    def tilt(self, degrees: float, seconds: float = 0) -> None:
        self._change("rotation", degrees, seconds)

    def fade(self, alpha: float, seconds: float = 0) -> None:
        self._change("alpha", alpha, seconds)

    def pop(self, scale: float = 1) -> None:
        self.size(0)
        self._track("scale").glide(self.now, POP_TIME, scale, "OutBack")

    def becomes(self, picture: str) -> None:
        self._track("picture").jump(self.now, picture_path(picture))

    def holds(self, picture: str, scale: float = 0.7, x: float = 10, y: float = 40) -> None:
        self.drops()
        self._carry("Held", picture, scale, [x, y])

    def wields(self, picture: str, scale: float = 0.8) -> None:
        self.drops()
        self._carry("Wielded", picture, scale, [0, 60 * scale])

    def armed(self) -> None:
        self.drops()
        self._track("active", "Tools").jump(self.now, True)

    def drops(self) -> None:
        for slot in ("Held", "Wielded", "Tools"):
            if self._track("active", slot).value:
                self._track("active", slot).jump(self.now, False)

    def wears(self, picture: str, scale: float = 0.8, x: float = 0, y: float = 190) -> None:
        self._carry("Hat", picture, scale, [x, y])

    def doffs(self) -> None:
        self._track("active", "Hat").jump(self.now, False)

    def dresses(self, picture: str) -> None:
        self._track("picture", "Torso/Picture").jump(self.now, picture_path(picture))

    def says(self, seconds: float, text: str) -> None:
        if "chat" in self._moves:
            self._move("chat", seconds)
        wanted = len(text) * BUBBLE_LETTER_WIDTH + BUBBLE_MARGIN
        width = clamp(wanted, *BUBBLE_WIDTHS)
        height = BUBBLE_HEIGHTS[wanted > width]
        x, y = self._track("x").value or 0, self._track("y").value or 0
        middle = clamp(x, width / 2 - BUBBLE_REACH, BUBBLE_REACH - width / 2)
        tail = clamp(x - middle + width / 2 + TAIL_INSET / 2, TAIL_INSET, width - TAIL_INSET)

        bubble = Actor(self._timeline, "Bubble", {}, 0)
        bubble.now = self.now
        bubble.stands(middle, y + self._height * (self._track("scale").value or 1) + BUBBLE_LIFT)
        bubble._track("size").jump(self.now, [width, height])
        bubble._track("x", "Tail").jump(self.now, tail)
        bubble._track("text", "Message").jump(self.now, text)
        bubble.show()
        bubble.pop()
        bubble.now += seconds
        bubble.hide()

    def _move(
        self, name: str, seconds: float | None = None, x: float | None = None, y: float | None = None
    ) -> None:
        # A move fades out while the next fades in.
        end = None if seconds is None else self.now + seconds + BLEND
        self._timeline.play(self._moves[name], self._node, self.now, end, BLEND)
        if seconds is None or x is None:
            return
        self._face(180 if x < (self._track("x").value or 0) else 0)
        self.to(x, self._track("y").value if y is None else y, seconds, "Linear")

    def _face(self, degrees: float) -> None:
        turn = self._track("turn")
        if (turn.value or [0, 0]) == [0, degrees]:
            return
        shown = self._track("active").keys
        if self.now == 0 or (shown and shown[-1][0] == self.now):
            turn.jump(self.now, [0, degrees])
        else:
            turn.glide(self.now, TURN_TIME, [0, degrees])

    def _carry(self, slot: str, picture: str, scale: float, place: list[float]) -> None:
        shown = {"picture": picture_path(picture), "scale": scale, "pos": place, "active": True}
        for name, value in shown.items():
            self._track(name, slot).jump(self.now, value)

    def _change(self, name: str, value: float, seconds: float) -> None:
        if seconds:
            self._track(name).glide(self.now, seconds, value)
        else:
            self._track(name).jump(self.now, value)

    def _track(self, name: str, part: str = "") -> Track:
        return self._timeline.track(f"{self._node}/{part}" if part else self._node, name)
