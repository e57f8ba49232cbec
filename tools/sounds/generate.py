#!/usr/bin/env python3
"""Synthesises every sound into assets/sounds and writes the sound table. Needs sox."""

import array
import json
import random
import subprocess
from pathlib import Path

from synth import RATE, bass, bell, glide, looped, marimba, mix, noise, pad, struck

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MUSIC, SOUND, UI_SOUND = range(3)
PEAK = 0.7
RAW = ["-t", "f32", "-r", str(RATE)]

# A chord is its bass note and four notes above.
C, AM, F, G = (48, 60, 64, 67, 71), (45, 57, 60, 64, 67), (41, 57, 60, 64, 65), (43, 55, 59, 62, 64)
DM, EM = (50, 57, 60, 62, 65), (40, 55, 59, 62, 67)


def tune(beats_per_minute, bars):
    """A loop of bars, each a chord and eight quavers of melody in which "." is a rest."""
    quaver = 30 / beats_per_minute
    parts = []
    for index, ((root, *chord), melody) in enumerate(bars):
        start = 8 * quaver * index
        parts += [(start, 0.5, bass(root)), (start + 5 * quaver, 0.25, bass(root + 7))]
        parts += [(start, 0.045, pad(pitch, 8 * quaver + 1.2)) for pitch in chord[:3]]
        for step, voice, level in ((0, 0, 0.24), (2, 2, 0.17), (3, 1, 0.14), (5, 3, 0.17), (6, 2, 0.13)):
            parts.append((start + step * quaver, level, marimba(chord[voice])))
        for step, note in enumerate(melody.split()):
            if note != ".":
                parts.append((start + step * quaver, 0.2 if step % 2 else 0.26, bell(int(note))))
    return looped(mix(parts), 8 * quaver * len(bars))


def music_background():
    verse = [(C, "76 . . 79 . . 74 ."), (AM, "72 . . . . . 69 72"), (F, "76 . . 72 . . 69 .")]
    return tune(80, [
        (C, ""), (AM, ""), (F, ""), (G, ". . . . . . 67 74"),
        *verse, (G, "74 . . . . . 67 74"),
        *verse, (G, "67 . . 71 . . 74 ."),
        (F, "81 . . 79 . . 76 ."), (EM, "79 . . . 74 . 76 ."), (DM, "77 . . 76 . . 72 ."), (G, "74 . . . . . 76 79"),
        (F, "81 . . 84 . . 81 ."), (EM, "79 . . 76 . . 74 ."), (DM, "72 . . 69 . . 72 ."), (G, "74 . . . . . . ."),
    ])


def music_menu():
    return tune(60, [
        (F, "72 . . . 76 . . ."), (C, "79 . . . . . 76 ."), (DM, "74 . . . 72 . . ."), (AM, "69 . . . . . . ."),
        (F, "72 . . . 76 . . ."), (EM, "79 . . . . . 83 ."), (DM, "81 . . . 77 . . ."), (G, "74 . . . . . . ."),
    ])


def ratchet(count, gap, start, end):
    """The ticks of a turning thread, their pitch running from `start` to `end` hertz."""
    parts = []
    for index in range(count):
        frequency = start + (end - start) * index / (count - 1)
        parts.append((index * gap, 0.4, struck(frequency, 0.009, [(1, 1, 1), (2.3, 0.35, 1.5)], attack=0.001)))
        parts.append((index * gap, 0.18, noise(3000, 0.005, seed=index)))
    return parts


def firework(seed, thump):
    chance = random.Random(seed)
    crackle = [(0.06 + index * 0.022 + chance.random() * 0.02, 0.3 * 0.87**index, noise(4500, 0.004, seed + index))
               for index in range(14)]
    return mix([(0, 0.8, glide(3 * thump, thump, 0.04)), (0, 0.8, noise(1400, 0.055, seed)), *crackle])


def click():
    return mix([(0, 1, glide(520, 820, 0.018)), (0, 0.12, noise(2500, 0.004))])


def boom():
    return mix([(0, 1, glide(170, 42, 0.13)), (0, 1.3, noise(380, 0.17)), (0, 0.5, noise(1800, 0.04))])


def complete():
    run = [(0.09 * index, 0.7, marimba(pitch)) for index, pitch in enumerate((67, 72, 76, 79))]
    return mix(run + [(0.4 + 0.015 * index, 0.45, bell(pitch, 0.3)) for index, pitch in enumerate((72, 76, 79, 84))])


def key():
    return mix([(0.07 * index, 1, bell(pitch, 0.11)) for index, pitch in enumerate((79, 84, 88, 91))])


def screw_drive():
    return mix(ratchet(11, 0.028, 700, 1500) + [(0.32, 0.8, glide(450, 1100, 0.035))])


def screw_lift():
    return mix(ratchet(4, 0.034, 900, 1400) + [(0.13, 0.6, glide(520, 900, 0.025))])


def screw_put():
    knock = struck(240, 0.03, [(1, 1, 1), (2.4, 0.5, 1.6), (4.1, 0.2, 2.5)], attack=0.001)
    return mix(ratchet(4, 0.034, 1300, 800) + [(0.14, 0.9, knock)])


def coin():
    return mix([(0, 0.8, bell(84, 0.05)), (0.07, 1, bell(91, 0.11))])


def metal_collide():
    clank = struck(523, 0.08, [(1, 1, 1), (1.51, 0.4, 1.2), (2.76, 0.55, 1.5), (5.4, 0.2, 2.6)], attack=0.001)
    return mix([(0, 1, clank), (0, 0.5, noise(2200, 0.007))])


# In the order of `SoundName`: clip, kind, volume, recipe.
SOUNDS = [
    ("music_background", MUSIC, 0.45, music_background),
    ("click", SOUND, 0.55, click),
    ("music_menu", MUSIC, 0.45, music_menu),
    ("boom", SOUND, 0.9, boom),
    ("complete", SOUND, 0.8, complete),
    ("firework1", SOUND, 0.6, lambda: firework(1, 110)),
    ("firework2", SOUND, 0.6, lambda: firework(20, 147)),
    ("key", SOUND, 0.55, key),
    ("screw_drive", SOUND, 0.7, screw_drive),
    ("screw_lift", SOUND, 0.65, screw_lift),
    ("screw_put", SOUND, 0.75, screw_put),
    ("coin", UI_SOUND, 0.5, coin),
    ("metal_collide", SOUND, 0.4, metal_collide),
]


def sox(samples, *arguments):
    """Runs sox, repeatably, on mono samples brought to the common peak, and returns what it prints."""
    gain = PEAK / max(map(abs, samples))
    data = array.array("f", (gain * sample for sample in samples)).tobytes()
    command = ["sox", "-R", *RAW, "-c", "1", "-", *map(str, arguments)]
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def write_music(samples, path):
    # The second of two passes is kept: it starts with the reverberation that the loop ends in.
    room = ["gain", -3, "channels", 2, "reverb", 55, 60, 80]
    sox(samples + samples, "-C", 3, path, *room, "trim", f"{len(samples)}s", f"{len(samples)}s")


def check(path, loops):
    """Decodes the file as a player would; refuses clipping, and a step where its end meets its start."""
    command = ["sox", path, *RAW, "-", "remix", "1"]
    samples = array.array("f", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)
    peak = max(map(abs, samples))
    step = abs(samples[0] - samples[-1]) if loops else max(abs(samples[0]), abs(samples[-1]))
    print(f"{path.name:22} {len(samples) / RATE:5.2f} s, peak {peak:.2f}, step {step:.4f}")
    if peak > 0.95 or step > 0.02:
        raise SystemExit(f"{path.name} clips or clicks")


def main():
    rows = []
    for sound_name, (clip, kind, volume, recipe) in enumerate(SOUNDS):
        path = ASSETS / "sounds" / f"{clip}.ogg"
        is_music = kind == MUSIC
        if is_music:
            write_music(recipe(), path)
        else:
            sox(recipe(), "-C", 5, path, "pad", 0.003, 0.01)
        check(path, loops=is_music)
        rows.append(json.dumps({
            "soundName": sound_name, "audioType": kind, "clip": clip, "volume": volume, "loop": is_music,
            "persist": is_music, "fadeInSeconds": 1.5 if is_music else 0, "fadeOutSeconds": 0.5 if is_music else 0,
        }))
    (ASSETS / "Configuration/SoundData.json").write_text('{"soundElements": [\n  ' + ",\n  ".join(rows) + "\n]}\n")


if __name__ == "__main__":
    main()
