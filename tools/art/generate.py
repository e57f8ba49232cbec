#!/usr/bin/env python3
"""Writes the bars' outlines and sprites and the wooden board into assets/. The other sprites are drawn by hand."""

import json
import math
import random
from pathlib import Path

from outline import box, inset, rounded
from shapes import HALF_WIDTH, SHAPES

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PIXELS_PER_UNIT = 40
SPRITE_TOLERANCE = 0.003
# Every point of a collider costs a fixture, so it follows the curves only roughly.
COLLIDER_TOLERANCE = 0.035

# One enamel to a layer, from layer 1 up.
ENAMELS = [
    dict(zip(("dark", "shade", "base", "tint", "light"), colours.split()))
    for colours in (
        "#0d5f60 #178f8c #25b3aa #4fd6c7 #b4f7ec",
        "#8f2a22 #cf4635 #f2604a #ff8a6e #ffd0bd",
        "#43297f #6c49bd #8b67e0 #ae8ff5 #e2d4ff",
        "#8a5a06 #dd9c0c #fcc21e #ffdd55 #fff6c4",
        "#1a437f #2a6bc0 #3d8ceb #6cb2fa #c9e5ff",
        "#2b611c #479430 #62b93f #8fd962 #d8f8b8",
    )
]


def svg(width, height, body, border=None):
    sliced = f' data-border="{border}"' if border else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}"{sliced}>\n{body}\n</svg>\n'
    )


def gradient(name, *colours, x2=0):
    stops = "".join(
        f'<stop offset="{index / (len(colours) - 1):g}" stop-color="{colour}"/>' for index, colour in enumerate(colours)
    )
    return f'<defs><linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}%" y2="100%">{stops}</linearGradient></defs>'


def bar_sprite(corners, paint, enamel, border=None):
    """An enamelled plate with a dark edge and a bevel lit from the upper left."""
    points = rounded(corners, SPRITE_TOLERANCE)
    half_width, half_height = (
        math.ceil(max(abs(point[axis]) for point in points) * PIXELS_PER_UNIT - 0.01) for axis in (0, 1)
    )

    def coat(fill, depth):
        pixels = " ".join(
            f"{half_width + x * PIXELS_PER_UNIT:.1f},{half_height - y * PIXELS_PER_UNIT:.1f}"
            for x, y in inset(points, depth)
        )
        return f'<polygon points="{pixels}" fill="{fill}"/>'

    def lit(x, y):
        return 0.9 * y - 0.44 * x

    parts = [
        gradient("enamel", enamel["tint"], enamel["base"]),
        coat(enamel["dark"], lambda x, y: 0),
        coat(enamel["shade"], lambda x, y: 0.05),
        coat(enamel["light"], lambda x, y: 0.06 + 0.16 * max(0, -lit(x, y))),
        coat("url(#enamel)", lambda x, y: 0.05 + max(0.085 * lit(x, y), -0.13 * lit(x, y))),
    ]
    if paint:
        placement = f"translate({half_width} {half_height}) scale({PIXELS_PER_UNIT} -{PIXELS_PER_UNIT})"
        parts.append(f'<g transform="{placement}">{paint.format(**enamel)}</g>')
    return svg(2 * half_width, 2 * half_height, "\n".join(parts), border)


def board_sprite():
    """Drawn at the size of the largest board, so that the grain is only ever squeezed a little."""
    width, height, lip = 504, 568, 9
    knots = [(118, 395, 15), (392, 150, 11)]
    chance = random.Random(7)

    def grain(start):
        points = []
        for y in range(chance.randrange(16, 60, 8), height - lip - chance.randrange(10, 60), 8):
            x = start + 3.5 * math.sin(y / 83 + start / 61) + 1.2 * math.sin(y / 29 + start / 23)
            for knot_x, knot_y, size in knots:
                nearness = math.exp(-(((y - knot_y) / (3.2 * size)) ** 2) - abs(start - knot_x) / (2.2 * size))
                x += math.copysign(size, start - knot_x) * nearness
            points.append(f"{x:.1f},{y}")
        colour, opacity = chance.choice([("#a86a2c", 0.17), ("#a86a2c", 0.1), ("#fff0cf", 0.22)])
        return (
            f'<polyline points="{" ".join(points)}" fill="none" stroke="{colour}" opacity="{opacity}" '
            f'stroke-width="{chance.choice([1, 1.4, 2, 3.2])}" stroke-linecap="round" stroke-linejoin="round"/>'
        )

    parts = [
        gradient("wood", "#f4d6a4", "#e9c088", "#dcaa6c", x2=35),
        f'<rect y="{lip}" width="{width}" height="{height - lip}" rx="30" fill="#87552a"/>',
        f'<rect width="{width}" height="{height - lip}" rx="30" fill="#c48f52"/>',
        f'<rect x="1" width="{width - 2}" height="{height - lip - 6}" rx="29" fill="#fdebc8"/>',
        f'<rect x="2" y="3" width="{width - 4}" height="{height - lip - 6}" rx="28" fill="url(#wood)"/>',
    ]
    parts += [grain(x + chance.uniform(-3, 3)) for x in range(18, width - 14, 9)]
    parts += [
        f'<ellipse cx="{x}" cy="{y}" rx="{size * ring:.1f}" ry="{size * ring * 2.2:.1f}" fill="#a86a2c" opacity="0.08"/>'
        for x, y, size in knots
        for ring in (0.75, 0.45, 0.2)
    ]
    return svg(width, height, "\n".join(parts), border=40)


def shape_table():
    rows = []
    for bar_type, shape in enumerate(SHAPES, start=1):
        outline = [{"x": round(x, 3) + 0, "y": round(y, 3) + 0} for x, y in rounded(shape.corners, COLLIDER_TOLERANCE)]
        rows.append(json.dumps({"type": bar_type, "name": shape.name, "outline": outline}, separators=(",", ":")))
    return '{"shapes":[\n' + ",\n".join(rows) + "\n]}\n"


def main():
    (ASSETS / "Configuration/BarShapes.json").write_text(shape_table())
    (ASSETS / "sprites/pieces/board.svg").write_text(board_sprite())
    bars = ASSETS / "sprites/bars"
    for layer, enamel in enumerate(ENAMELS, start=1):
        (bars / f"rectangle_{layer}.svg").write_text(bar_sprite(box(1.5, HALF_WIDTH, 0.4), "", enamel, border=18))
        for shape in SHAPES:
            (bars / f"{shape.name}_{layer}.svg").write_text(bar_sprite(shape.corners, shape.paint, enamel))


if __name__ == "__main__":
    main()
