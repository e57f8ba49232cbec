"""The rules that every level's layout keeps. Points are complex numbers in world units."""

import itertools

HOLE_RADIUS = 0.45
SCREW_RADIUS = 0.41
KEY_RADIUS = 0.6
BOARD_HOLE_SPACING = 1.4
BAR_HOLE_SPACING = 1.0
# The least metal between a hole and the edge of its bar.
WALL = 0.15
# The least air between two things that could collide.
GAP = 0.02
# The largest board that stays clear of the HUD above and the boosters below.
BOARD_CENTRE = -0.2j
BOARD_LIMIT = 12.6 + 14.2j


def edges(outline):
    return zip(outline, outline[1:] + outline[:1])


def depth(outline, point):
    """How far `point` lies inside the outline; negative outside."""
    inside = False
    nearest = float("inf")
    for a, b in edges(outline):
        along = min(1, max(0, ((point - a) / (b - a)).real))
        nearest = min(nearest, abs(point - a - along * (b - a)))
        if (a.imag > point.imag) != (b.imag > point.imag):
            inside ^= point.real < a.real + (point.imag - a.imag) * (b - a).real / (b - a).imag
    return nearest if inside else -nearest


def touch(first, second):
    def reaches(outline, other):
        for a, b in edges(outline):
            steps = int(abs(b - a) / 0.2) + 1
            if any(depth(other, a + (b - a) * step / steps) > -GAP for step in range(steps)):
                return True
        return False

    return reaches(first, second) or reaches(second, first)


def faults(level, name):
    """Yields a sentence for each broken rule; `name` turns a point into the author's notation."""
    for a, b in itertools.combinations(level.holes, 2):
        if abs(a - b) < BOARD_HOLE_SPACING:
            yield f"the board holes {name(a)} and {name(b)} are too close"
    for hole in level.holes:
        cover = max(depth(bar.outline(), hole) for bar in level.bars)
        if hole not in level.screws and abs(cover) < HOLE_RADIUS:
            yield f"the board hole {name(hole)} is neither clear nor hidden"
    for bar in level.bars:
        yield from (f"line {bar.line}: {fault}" for fault in bar_faults(level, bar, name))
    for first, second in itertools.combinations(level.bars, 2):
        if first.layer == second.layer and touch(first.outline(), second.outline()):
            yield f"lines {first.line} and {second.line}: bars of one layer touch"
    low, high = level.bounds()
    if (high - low).real > BOARD_LIMIT.real - 0.3 or (high - low).imag > BOARD_LIMIT.imag - 0.5:
        yield f"from {name(low)} to {name(high)} does not fit the board"


def bar_faults(level, bar, name):
    outline = bar.outline()
    holes = level.holes_of(bar)
    if not holes:
        yield "no screw holds the bar"
    for hole in holes:
        if depth(outline, hole) < HOLE_RADIUS + WALL:
            yield f"the hole {name(hole)} is too near the edge"
    for a, b in itertools.combinations(holes, 2):
        if abs(a - b) < BAR_HOLE_SPACING:
            yield f"the holes {name(a)} and {name(b)} are too close"
    for screw in level.screws:
        if screw not in holes and depth(outline, screw) > -SCREW_RADIUS - GAP:
            yield f"the screw {name(screw)} is in the way"
    for _, key in level.locks:
        if depth(outline, key) > -KEY_RADIUS:
            yield f"the key {name(key)} is touched from the start"
    if bar.bomb is not None and depth(outline, bar.bomb) < 0:
        yield "the bomb is not on the bar"
