"""The fixed bar shapes, in the order of `BarType`: each one's outline and what is painted on it.

Paint is SVG in world units with y up. {dark}, {shade}, {base} and {light} stand for the layer's enamel.
The plain shapes put their ends and bends on a grid of 1.5, which is the grid of the levels.
"""

from dataclasses import dataclass

from outline import box, mirrored, strip

HALF_WIDTH = 0.65
CREAM = "#fff6e6"
PINK = "#ffb3c1"
INK = "#3a2a3f"


@dataclass
class Shape:
    name: str
    corners: list
    paint: str = ""


def band(*spine, outer=HALF_WIDTH, inner=0.2):
    return strip(list(spine), HALF_WIDTH, outer, inner, 0.4)


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" opacity="{opacity}"/>'


def patch(path, fill, opacity=1):
    return f'<path d="{path}Z" fill="{fill}" opacity="{opacity}"/>'


def line(path, colour, width=0.1, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def panel(x, y, width, height, radius, fill):
    return (
        f'<rect x="{x - width / 2:g}" y="{y - height / 2:g}" width="{width}" height="{height}" '
        f'rx="{radius}" fill="{fill}"/>'
    )


def groove(radius):
    return "".join(
        f'<circle cy="{y}" r="{radius}" fill="none" stroke="{colour}" stroke-width="0.06" opacity="0.7"/>'
        for y, colour in ((-0.05, "{light}"), (0, "{shade}"))
    )


def both_sides(*parts):
    return "".join(parts) + f'<g transform="scale(-1 1)">{"".join(parts)}</g>'


def eye(x, y, radius):
    """The white of an eye; a screw in it is the pupil."""
    return oval(x, y, radius + 0.07, radius + 0.17, "{dark}") + oval(x, y, radius, radius + 0.1, "#ffffff")


CAT_FACE = both_sides(
    patch("M2.15 2.45L3.3 3.5Q3.5 3.6 3.5 3.3L3.45 1.5Q2.9 2.2 2.15 2.45", PINK),
    patch("M0.55 2.5L1.15 2.5L0.75 1.55", "{shade}"),
    patch("M3.85 0.2L2.95 -0.15L3.95 -0.4", "{shade}"),
    eye(1.5, 0.3, 0.85),
    oval(2.75, -1.1, 0.6, 0.38, PINK, 0.75),
) + patch("M-0.32 2.5L0.32 2.5L0 1.25", "{shade}")

CAT_MUZZLE = (
    both_sides(oval(0.85, -0.02, 1, 0.82, CREAM))
    + oval(0, 0.25, 0.9, 0.62, CREAM)
    + patch("M-0.36 0.72Q0 0.85 0.36 0.72Q0.3 0.4 0 0.28Q-0.3 0.4 -0.36 0.72", "#e8587a")
    + both_sides(line("M0 0.3L0 -0.1Q0.1 -0.62 0.7 -0.62", INK, 0.09))
)

RABBIT_BODY = (
    oval(0, -2.35, 1.65, 1.45, CREAM)
    + both_sides(eye(1.05, 2.1, 0.7), oval(2, 0.95, 0.45, 0.3, PINK, 0.85))
    + line("M-1.5 -0.25Q0 -0.75 1.5 -0.25", "{shade}", 0.12)
)

RABBIT_MUZZLE = (
    panel(0, -0.58, 0.8, 0.62, 0.12, "#ffffff")
    + line("M0 -0.3L0 -0.86", "{shade}", 0.05)
    + panel(0, 0.15, 2.7, 1.1, 0.55, CREAM)
    + patch("M-0.22 0.55Q0 0.65 0.22 0.55Q0.18 0.3 0 0.22Q-0.18 0.3 -0.22 0.55", "#e8587a")
    + both_sides(line("M0 0.22L0 -0.1Q0.05 -0.36 0.35 -0.38", INK, 0.07))
)

ROBOT_BODY = (
    oval(0, 4.15, 0.2, 0.2, "#ff6b5e")
    + panel(0, 2.25, 4.3, 1.7, 0.85, "{dark}")
    + both_sides(oval(1.2, 2.25, 0.74, 0.74, "#c9fff4"), line("M2.05 -2.1L2.6 -2.1M2.05 -2.45L2.6 -2.45", "{shade}"))
    + line("M-1.1 -0.45L1.1 -0.45", "{shade}", 0.12)
    + panel(0, -1.9, 2.7, 1.6, 0.35, "{dark}")
    + line("M-1.05 -1.9L-0.55 -1.9L-0.3 -1.4L0.1 -2.4L0.4 -1.9L1.05 -1.9", "#9dff8a", 0.12)
)

ROBOT_GRILLE = panel(0, 0, 1.5, 0.7, 0.15, "{dark}") + "".join(
    panel(x, 0, 0.28, 0.54, 0.06, CREAM) for x in (-0.51, -0.17, 0.17, 0.51)
)

ROBOT_TRACKS = panel(0, 0, 8.1, 1.45, 0.72, "{dark}") + "".join(
    oval(x, 0, 0.64, 0.64, "#d5dde6") + oval(x, 0, 0.22, 0.22, "#7f8c9b") for x in (-3.3, -1.65, 0, 1.65, 3.3)
)

SHAPES = [
    Shape("small_circle", box(1.45, 1.45, 1.45), groove(1.05)),
    Shape("big_circle", box(2.85, 2.85, 2.85), groove(2.4) + groove(1.1)),
    Shape("small_l", band((-1.5, 1.5), (-1.5, -1.5), (1.5, -1.5))),
    Shape("big_l", band((-2.25, 3), (-2.25, -3), (2.25, -3))),
    Shape("u", band((-1.5, 1.5), (-1.5, -1.5), (1.5, -1.5), (1.5, 1.5), outer=2.15, inner=0.85)),
    Shape("m", band((-3, -1.5), (-1.5, 1.5), (0, -1.5), (1.5, 1.5), (3, -1.5))),
    Shape(
        "mushroom",
        mirrored([(0.9, -2.2, 0.55), (0.65, 0.05, 0.2), (2.55, 0.05, 0.45), (2.35, 2.7, 2.2)]),
        patch("M-0.52 -0.05L0.52 -0.05L0.68 -1.55Q0.7 -2.02 0.25 -2.02L-0.25 -2.02Q-0.7 -2.02 -0.68 -1.55", CREAM)
        + oval(-0.85, 1.85, 0.38, 0.33, CREAM)
        + oval(0.75, 1.95, 0.3, 0.26, CREAM)
        + oval(0.1, 0.9, 0.42, 0.36, CREAM),
    ),
    Shape(
        "cross",
        mirrored([(0.65, -2.15, 0.4), (0.65, -0.65, 0.2), (2.15, -0.65, 0.4), (2.15, 0.65, 0.4), (0.65, 0.65, 0.2),
                  (0.65, 2.15, 0.4)]),
    ),
    Shape(
        "level5_face",
        mirrored([(3.1, -3.6, 2.4), (4.5, -1.3, 1.6), (3.85, 1.2, 1.5), (3.9, 4.6, 0.4), (1.5, 2.7, 0.6)]),
        CAT_FACE,
    ),
    Shape("level5_mouth", mirrored([(0, -0.85, 0.3), (2.15, -1.2, 0.95), (2.0, 1.05, 1.1)]), CAT_MUZZLE),
    Shape(
        "level15_body",
        mirrored([(3.1, -4.2, 1.4), (2.6, -1.3, 1.8), (1.7, -0.25, 0.25), (3.1, 0.5, 1), (2.5, 4, 2.2)]),
        RABBIT_BODY,
    ),
    Shape(
        "level15_ear",
        mirrored([(0.6, -2.2, 0.5), (1.05, 0.7, 3), (0.55, 2.25, 0.72)]),
        oval(0, 0.25, 0.48, 1.6, PINK),
    ),
    Shape(
        "level15_mouth",
        mirrored([(0.58, -1.05, 0.28), (0.58, -0.55, 0.1), (1.5, -0.55, 0.68), (1.5, 0.85, 0.7)]),
        RABBIT_MUZZLE,
    ),
    Shape(
        "level15_arm",
        [(-1.75, -0.65, 0.63), (0.1, -0.65, 1), (2.05, -1, 0.85), (2.05, 1, 0.85), (0.1, 0.65, 1), (-1.75, 0.65, 0.63)],
        oval(1.05, 0, 0.7, 0.64, CREAM) + line("M1.6 0.3L1.78 0.36M1.6 -0.3L1.78 -0.36M1.68 0L1.86 0", "{dark}", 0.07),
    ),
    Shape(
        "level25_body",
        mirrored([(2.7, -4.3, 0.7), (3.1, -0.6, 0.6), (1.3, -0.6, 0.1), (1.3, -0.3, 0.1), (2.7, -0.3, 0.7),
                  (2.7, 3.5, 1), (0.45, 3.5, 0.15), (0.45, 4.6, 0.44)]),
        ROBOT_BODY,
    ),
    Shape(
        "level25_arm",
        [(-1.85, -1.85, 0.6), (1.85, -1.85, 1.2), (1.85, 0.4, 0.2), (2.3, 0.9, 0.5), (2.2, 2.5, 0.22),
         (1.55, 2.4, 0.22), (1.6, 1.7, 0.3), (0.8, 1.7, 0.3), (0.85, 2.4, 0.22), (0.2, 2.5, 0.22), (0.1, 0.9, 0.5),
         (0.55, 0.4, 0.2), (0.55, -0.55, 0.25), (-1.85, -0.55, 0.6)],
        line("M-0.3 -1.6L-0.3 -0.8M0.05 -1.6L0.05 -0.8M0.8 -0.2L1.6 -0.2M0.8 0.1L1.6 0.1", "{shade}"),
    ),
    Shape("level25_mouth", box(2, 0.65, 0.6), ROBOT_GRILLE),
    Shape("level25_bottom", box(4.35, 1, 1), ROBOT_TRACKS),
]
