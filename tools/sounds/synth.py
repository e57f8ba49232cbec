"""A few soft instruments. A sound is a list of mono samples at RATE; pitches are MIDI note numbers."""

import functools
import math
import operator
import random

RATE = 44100


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def render(seconds, wave, attack=0.002, release=0.02):
    """Samples `wave(t)`, ramped at both ends so that it cannot click."""
    times = (index / RATE for index in range(int(seconds * RATE)))
    return [wave(t) * min(1, t / attack, (seconds - t) / release) for t in times]


def struck(frequency, decay, partials, attack=0.003):
    """Something hit once: `partials` are (frequency ratio, level, how much faster than `decay` it dies)."""
    return render(
        6 * decay,
        lambda t: sum(
            level * math.exp(-t * haste / decay) * math.sin(math.tau * frequency * ratio * t)
            for ratio, level, haste in partials
        ),
        attack,
    )


@functools.cache
def marimba(pitch):
    return struck(hertz(pitch), 0.3, [(1, 1, 1), (2, 0.1, 2), (4, 0.16, 5)], attack=0.004)


@functools.cache
def bell(pitch, decay=0.45):
    return struck(hertz(pitch), decay, [(1, 1, 1), (2, 0.25, 1.8), (3, 0.08, 3), (5.4, 0.04, 7)])


@functools.cache
def bass(pitch):
    return struck(hertz(pitch), 0.55, [(1, 1, 1), (2, 0.35, 1.6), (3, 0.1, 3)], attack=0.015)


@functools.cache
def pad(pitch, seconds):
    step = math.tau * hertz(pitch)
    return render(
        seconds,
        lambda t: math.sin(step * t) + 0.4 * math.sin(step * 1.003 * t) + 0.12 * math.sin(step * 1.998 * t),
        attack=0.9,
        release=1.2,
    )


def glide(start, end, decay):
    """A sine whose frequency slides from `start` to `end` hertz as it dies away."""

    def wave(t):
        left = math.exp(-t / decay)
        return left * math.sin(math.tau * (end * t + (start - end) * decay * (1 - left)))

    return render(6 * decay, wave)


def noise(cutoff, decay, seed=0):
    """A burst of noise without what lies above `cutoff` hertz."""
    chance = random.Random(seed)
    pull = 1 - math.exp(-math.tau * cutoff / RATE)
    first = second = 0

    def wave(t):
        nonlocal first, second
        first += pull * (chance.uniform(-1, 1) - first)
        second += pull * (first - second)
        return second * math.exp(-t / decay) / math.sqrt(pull)

    return render(6 * decay, wave, attack=0.001, release=decay)


def mix(parts):
    """Adds up (start in seconds, level, sound)."""
    total = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in parts)
    for start, level, sound in parts:
        span = slice(int(start * RATE), int(start * RATE) + len(sound))
        total[span] = map(operator.add, total[span], (level * sample for sample in sound))
    return total


def looped(sound, seconds):
    """Folds what rings on after `seconds` back onto the start."""
    length = round(seconds * RATE)
    return mix([(0, 1, sound[:length]), (0, 1, sound[length:])])
