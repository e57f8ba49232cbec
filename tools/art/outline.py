"""Plane geometry for the bar shapes. Points are (x, y) in world units, y up; outlines run counter-clockwise."""

import math


def rounded(corners, tolerance):
    """The polygon through `corners`, each (x, y, radius), with its arcs flattened to within `tolerance`."""
    points = []
    for index, (x, y, radius) in enumerate(corners):
        before, after = corners[index - 1], corners[(index + 1) % len(corners)]
        heading = math.atan2(y - before[1], x - before[0])
        turn = math.remainder(math.atan2(after[1] - y, after[0] - x) - heading, math.tau)
        side = math.copysign(1, turn)
        setback = radius * math.tan(abs(turn) / 2)
        centre_x = x - setback * math.cos(heading) - side * radius * math.sin(heading)
        centre_y = y - setback * math.sin(heading) + side * radius * math.cos(heading)
        steps = math.ceil(abs(turn) / (2 * math.acos(1 - tolerance / radius)))
        for step in range(steps + 1):
            angle = heading + turn * step / steps - side * math.pi / 2
            points.append((centre_x + radius * math.cos(angle), centre_y + radius * math.sin(angle)))
    # Arcs that meet share an end.
    return [point for index, point in enumerate(points) if math.dist(point, points[index - 1]) > 2 * tolerance]


def mirrored(right_half):
    """Completes corners given from the bottom to the top of the right half to a symmetric shape."""
    return right_half + [(-x, y, radius) for x, y, radius in reversed(right_half) if x != 0]


def box(half_width, half_height, radius):
    return mirrored([(half_width, -half_height, radius), (half_width, half_height, radius)])


def strip(spine, half_width, outer_radius, inner_radius, end_radius):
    """The corners of a band that follows the points of `spine` and overhangs both ends by `half_width`."""

    def right_bank(points):
        headings = [math.atan2(b[1] - a[1], b[0] - a[0]) for a, b in zip(points, points[1:])]

        def moved(point, angle, distance, radius):
            return (point[0] + distance * math.cos(angle), point[1] + distance * math.sin(angle), radius)

        diagonal = half_width * math.sqrt(2)
        bank = [moved(points[0], headings[0] - 0.75 * math.pi, diagonal, end_radius)]
        for point, before, after in zip(points[1:], headings, headings[1:]):
            turn = math.remainder(after - before, math.tau)
            radius = outer_radius if turn > 0 else inner_radius
            bank.append(moved(point, before + (turn - math.pi) / 2, half_width / math.cos(turn / 2), radius))
        return bank + [moved(points[-1], headings[-1] - 0.25 * math.pi, diagonal, end_radius)]

    return right_bank(spine) + right_bank(spine[::-1])


def inset(points, depth):
    """Moves every point inward by `depth(normal_x, normal_y)` of the outward normal there."""
    result = []
    for index, point in enumerate(points):
        normal_x = normal_y = 0
        for a, b in ((points[index - 1], point), (point, points[(index + 1) % len(points)])):
            normal_x += (b[1] - a[1]) / math.dist(a, b)
            normal_y -= (b[0] - a[0]) / math.dist(a, b)
        length = math.hypot(normal_x, normal_y)
        normal_x, normal_y = normal_x / length, normal_y / length
        distance = depth(normal_x, normal_y)
        result.append((point[0] - normal_x * distance, point[1] - normal_y * distance))
    return result
