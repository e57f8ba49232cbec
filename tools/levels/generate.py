#!/usr/bin/env python3
"""Checks the geometry of levels.txt and writes the level files and the coin table into assets/."""

import argparse
import json
import sys
from pathlib import Path

from geometry import BOARD_CENTRE, BOARD_LIMIT, faults
from notation import ASSETS, GRID, SHAPES, Bar, read_levels

SOURCE = Path(__file__).with_name("levels.txt")
SMALLEST_BOARD = 10 + 11j
BOARD_MARGIN = 2 + 2j


def number(value):
    return round(value, 4) + 0


def vector(point, **more):
    return {"x": number(point.real), "y": number(point.imag), **more}


def bar_record(bar, holes, shift, is_static=False):
    return {
        "type": SHAPES[bar.shape][0] if bar.shape else 0,
        "isStatic": is_static,
        "layer": bar.layer,
        "position": vector(bar.centre + shift),
        "zRotation": number(bar.turn),
        "size": vector(bar.size),
        "holes": [vector(bar.local(hole)) for hole in holes],
        "flip": bar.flip,
    }


def level_record(level):
    """The level on a board cut to fit it, moved to the middle of the view."""
    low, high = level.bounds()
    wanted = high - low + BOARD_MARGIN
    size = complex(
        round(min(max(wanted.real, SMALLEST_BOARD.real), BOARD_LIMIT.real), 1),
        round(min(max(wanted.imag, SMALLEST_BOARD.imag), BOARD_LIMIT.imag), 1),
    )
    # The board's lip takes a little of its lower edge.
    board = Bar(0, None, 0, round((low + high).imag / 2 - 0.1, 2) * 1j, 0, size)
    shift = BOARD_CENTRE - board.centre
    return {
        "board": bar_record(board, level.holes, shift, is_static=True),
        "bars": [bar_record(bar, level.holes_of(bar), shift) for bar in level.bars],
        "screwPosIndex": [level.holes.index(screw) for screw in level.screws],
        "rewardHoleIndices": [level.holes.index(marker) for marker in level.markers],
        "lockedHoles": [vector(key + shift, z=level.holes.index(hole)) for hole, key in level.locks],
        "bombBars": [vector(bar.local(bar.bomb), z=z) for z, bar in enumerate(level.bars) if bar.bomb is not None],
        "windDir": level.wind,
        "time": level.time,
    }


def level_text(level):
    """One line to a key and one to a bar, so that a change reads well in a diff."""

    def text(key, value):
        if key == "bars":
            return "[\n" + ",\n".join(f"    {text('bar', bar)}" for bar in value) + "\n  ]"
        return json.dumps(value, separators=(",", ":"))

    return "{\n" + ",\n".join(f'  "{key}": {text(key, value)}' for key, value in level_record(level).items()) + "\n}\n"


def grid_name(point):
    return f"{round(point.real / GRID, 2) + 0:g},{round(point.imag / GRID, 2) + 0:g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if assets/ is out of date")
    check_only = parser.parse_args().check

    levels = read_levels(SOURCE)
    problems = [f"level {level.number}: {fault}" for level in levels for fault in faults(level, grid_name)]
    files = {ASSETS / f"LevelData/Level_{level.number}.json": level_text(level) for level in levels}
    coins = {"amount": [level.coins for level in levels]}
    files[ASSETS / "Configuration/CoinRewardAmount.json"] = json.dumps(coins) + "\n"
    for path, text in files.items():
        if not check_only:
            path.write_text(text)
        elif not path.exists() or path.read_text() != text:
            problems.append(f"{path.name} is not what {SOURCE.name} gives")
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
