"""Reads levels.txt, whose notation is described in docs/levels.md."""

import cmath
import json
import math
from dataclasses import dataclass, field
from pathlib import Path

from geometry import depth

ASSETS = Path(__file__).resolve().parents[2] / "assets"
GRID = 1.5
BAR_WIDTH = 1.24
LAYERS = {"teal": 1, "coral": 2, "violet": 3, "yellow": 4, "blue": 5, "green": 6}
WINDS = {"left": -1, "right": 1}
SHAPES = {
    shape["name"]: (shape["type"], [complex(point["x"], point["y"]) for point in shape["outline"]])
    for shape in json.loads((ASSETS / "Configuration/BarShapes.json").read_text())["shapes"]
}


def turned(degrees):
    return cmath.rect(1, math.radians(degrees))


@dataclass
class Bar:
    line: int
    shape: str | None
    layer: int
    centre: complex
    turn: float
    size: complex = 0
    flip: bool = False
    bomb: complex | None = None

    def _mirror(self, point):
        return -point.conjugate() if self.flip else point

    def local(self, point):
        return self._mirror((point - self.centre) / turned(self.turn))

    def outline(self):
        half = self.size / 2
        points = SHAPES[self.shape][1] if self.shape else [half, -half.conjugate(), -half, half.conjugate()]
        return [self.centre + self._mirror(point) * turned(self.turn) for point in points]


@dataclass
class Level:
    number: int
    title: str
    coins: int = 0
    wind: int = 0
    time: int = 0
    bars: list = field(default_factory=list)
    holes: list = field(default_factory=list)
    screws: list = field(default_factory=list)
    markers: list = field(default_factory=list)
    locks: list = field(default_factory=list)

    def hole(self, point):
        """The board hole at `point`, drilled if there is none."""
        for hole in self.holes:
            if abs(hole - point) < 0.1:
                return hole
        self.holes.append(point)
        return point

    def screw(self, point):
        if self.hole(point) not in self.screws:
            self.screws.append(self.hole(point))

    def holes_of(self, bar):
        """A bar has a hole wherever a screw passes through it."""
        outline = bar.outline()
        return [hole for hole in self.holes if hole in self.screws and depth(outline, hole) > 0]

    def bounds(self):
        """The lower left and upper right corners of all there is, widened to be symmetric about x = 0."""
        points = [point for bar in self.bars for point in bar.outline()]
        for point in self.holes + [key for _, key in self.locks]:
            points += [point + 0.55 + 0.55j, point - 0.55 - 0.55j]
        reach = max(abs(point.real) for point in points)
        return complex(-reach, min(p.imag for p in points)), complex(reach, max(p.imag for p in points))


@dataclass
class Copy:
    """Where one copy of a line goes: mirrored left to right, then turned, then shifted."""

    flip: bool = False
    turn: float = 0
    shift: complex = 0

    def place(self, point):
        return (-point.conjugate() if self.flip else point) * turned(self.turn) + self.shift

    def point(self, text):
        text = text.rstrip("!")
        if "@" in text:
            radius, degrees = map(float, text.split("@"))
            return self.place(GRID * radius * turned(degrees))
        return self.place(GRID * complex(*map(float, text.split(","))))

    def after(self, inner):
        return Copy(self.flip != inner.flip, self.turn + (-inner.turn if self.flip else inner.turn), self.place(inner.shift))


def take_copies(words):
    """Removes the leading symmetry words and returns the copies that they ask for."""
    if words[0] not in ("mirror", "quad", "spin", "repeat"):
        return [Copy()]
    word = words.pop(0)
    if word == "mirror":
        outer = [Copy(), Copy(flip=True)]
    elif word == "quad":
        outer = [Copy(), Copy(flip=True), Copy(turn=180), Copy(flip=True, turn=180)]
    elif word == "spin":
        count = int(words.pop(0))
        outer = [Copy(turn=360 * index / count) for index in range(count)]
    else:
        count, step = int(words.pop(0)), Copy().point(words.pop(0))
        outer = [Copy(shift=index * step) for index in range(count)]
    inner = take_copies(words)
    return [first.after(second) for first in outer for second in inner]


def read_bar(level, line, kind, layer, words, copy):
    options = dict(word.partition("=")[::2] for word in words if word[0].isalpha())
    points = [word for word in words if not word[0].isalpha()]
    if kind == "bar":
        start, end = copy.point(points[0]), copy.point(points[-1])
        # Kept within a quarter turn, so that the light on the enamel comes from above.
        turn = 90 - (90 - round(math.degrees(cmath.phase(end - start)), 4)) % 180
        width = GRID * float(options["width"]) if "width" in options else BAR_WIDTH
        bar = Bar(line, None, layer, (start + end) / 2, turn, size=complex(abs(end - start) + BAR_WIDTH, width))
    elif kind in SHAPES:
        pose = copy.after(Copy("flip" in options, float(options.get("turn", 0))))
        bar = Bar(line, kind, layer, copy.point(points.pop(0)), math.remainder(pose.turn, 360), flip=pose.flip)
    else:
        raise ValueError(f'unknown word "{kind}"')
    if "bomb" in options:
        bar.bomb = copy.point(options["bomb"])
    for text in points:
        if not text.endswith("!"):
            level.screw(copy.point(text))
    level.bars.append(bar)


def read_line(level, line, words):
    copies = take_copies(words)
    kind, *rest = words
    for index, copy in enumerate(copies):
        if kind in ("coins", "time"):
            setattr(level, kind, int(rest[0]))
        elif kind == "wind":
            level.wind = WINDS[rest[0]]
        elif kind in ("spare", "screw"):
            for text in rest:
                (level.hole if kind == "spare" else level.screw)(copy.point(text))
        elif kind == "marker":
            level.markers += [level.hole(copy.point(text)) for text in rest]
        elif kind == "lock":
            level.locks.append((level.hole(copy.point(rest[0])), copy.point(rest[1].removeprefix("key="))))
        else:
            colours = rest[0].split("/")
            read_bar(level, line, kind, LAYERS[colours[index % len(colours)]], rest[1:], copy)


def read_levels(path):
    levels = []
    for line, text in enumerate(path.read_text().splitlines(), start=1):
        words = text.partition("#")[0].split()
        try:
            if words[:1] == ["level"]:
                if int(words[1]) != len(levels) + 1:
                    raise ValueError("levels are numbered from 1 without gaps")
                levels.append(Level(len(levels) + 1, " ".join(words[2:])))
            elif words:
                read_line(levels[-1], line, words)
        except (ValueError, LookupError) as error:
            raise SystemExit(f"{path.name}, line {line}: {error!r}") from error
    return levels
