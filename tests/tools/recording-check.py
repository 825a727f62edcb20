#!/usr/bin/env python3
"""recording-check.py POROWNAJ WORK: the recording check that ./run prints its
verdict from, given recordings made here from a small file of bell tones: a
recording of that file played with a pause, as the demo plays it, passes,
and so do the other shapes a good play leaves; every recording with a fault
planted in it fails, exit 1, with a line that names the fault."""

import array
import math
import random
import subprocess
import sys
import wave
from pathlib import Path

RATE = 44100


def bells():
    """About 1.2 s: three bells, the first rising from silence, and a tenth of
    a second of silence between the second and the third."""
    frames = []
    for n in range(int(1.2 * RATE)):
        t = n / RATE
        if 0.55 <= t < 0.65:
            frames.append((0, 0))
            continue
        left = right = 0.0
        for onset, pitch in ((0.0, 440.0), (0.3, 554.4), (0.65, 659.3)):
            s = t - onset
            if s >= 0:
                tone = min(s / 0.012, 1.0) * math.exp(-2.6 * s) * math.sin(2 * math.pi * pitch * s)
                left += 0.5 * tone
                right += 0.4 * tone
        frames.append((round(left * 32767), round(right * 32767)))
    return frames


def another_file(count):
    """A tone the file does not hold."""
    return [(round(9000 * math.sin(2 * math.pi * 1234.5 * n / RATE)),) * 2 for n in range(count)]


def silence(seconds):
    return [(0, 0)] * int(seconds * RATE)


def noisy(frames, steps, seed):
    rng = random.Random(seed)
    return [(l + rng.randint(-steps, steps), r + rng.randint(-steps, steps)) for l, r in frames]


def clamp(v):
    return max(-32768, min(32767, v))


def write(path, frames):
    samples = array.array("h", (clamp(v) for frame in frames for v in frame))
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def main():
    porownaj, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    f = bells()
    pause = 20000  # where the demo's Pauza halts the play, in the first bell
    quiet = int(0.6 * RATE)  # inside the file's silence
    stop = 48000  # where Zatrzymaj ends it, before the file's end
    click = [(24000, -24000), (-30000, 30000), (20000, -20000)]

    def demo(first=f[:pause], second=f[pause:stop], gap=silence(0.25)):
        """Lead-in, the play up to the pause, the pause, the rest up to the stop, tail."""
        return silence(0.2) + first + gap + second + silence(0.3)

    # Name, the recording, the line the check must print (None: it passes).
    cases = [
        ("a play with a pause, as the demo records it", demo(), None),
        ("the same within one step per sample", noisy(demo(), 1, 1), None),
        ("paused in the file's own silence", demo(f[:quiet], f[quiet:stop]), None),
        ("played to the end without a pause", silence(0.1) + f + silence(0.1), None),
        ("the output ran dry for 30 ms and carried on at the next frame",
         demo(f[:10000] + silence(0.03) + f[10000:pause]), None),
        ("a click in the pause", demo(gap=silence(0.1) + click + silence(0.1)),
         "3 sounding frame(s) not from the file, the first at 0.754 s"),
        ("a click in the sound", demo(f[:10000] + click + f[10003:pause]), "sounding frame(s) not from the file"),
        ("hiss of 3 steps over everything", noisy(demo(), 3, 2), "sounding frame(s) not from the file"),
        ("hiss of 2 steps over the sound", demo(noisy(f[:pause], 2, 3)), "sounding frame(s) not from the file"),
        ("one sample 3 steps off", demo(f[:10000] + [(f[10000][0] + 3, f[10000][1])] + f[10001:pause]),
         "a sample 3 steps off the file's, more than 1"),
        ("a stretch of another file in the pause", demo(gap=silence(0.1) + another_file(4410) + silence(0.1)),
         "sounding frame(s) not from the file, the first at 0.754 s"),
        ("another file in place of part of the sound", demo(second=f[pause:30000] + another_file(4410) + f[34410:stop]),
         "sounding frame(s) not from the file"),
        ("441 frames of the file dropped", demo(f[:10000] + f[10441:pause]),
         "frames 10000-10440 of the file (0.01 s) are missing before stretch 2"),
        ("a tenth of a second dropped where the output ran dry", demo(f[:10000] + silence(0.1) + f[14410:pause]),
         "frames 10000-14409 of the file (0.10 s) are missing before stretch 2"),
        ("the play resumed past where it halted", demo(second=f[pause + 2205:stop]),
         "frames 20000-22204 of the file (0.05 s) are missing before stretch 2"),
        ("the beginning not heard", silence(0.2) + f[3000:stop], "frames 0-2999 of the file (0.07 s) are missing before stretch 1"),
        ("a part played twice", demo(f[:pause] + f[15000:pause]),
         "frames 15000-19999 of the file (0.11 s) are played again in stretch 2"),
        ("resumed before where it halted", demo(second=f[pause - 2205:stop]),
         "frames 17795-19999 of the file (0.05 s) are played again in stretch 2"),
        ("left and right swapped", demo([(r, l) for l, r in f[:pause]]), "sounding frame(s) not from the file"),
        ("silence only", silence(1.0), "no stretch of the file in the recording"),
    ]

    file_path = work / "file.wav"
    write(file_path, f)
    failures = []
    for n, (name, recording, fault) in enumerate(cases, 1):
        path = work / f"recording-{n}.wav"
        write(path, recording)
        run = subprocess.run([porownaj, str(file_path), str(path)], capture_output=True, text=True, timeout=120)
        said = run.stdout + run.stderr
        if fault is None:
            ok = run.returncode == 0 and "the recording holds the file's own frames" in run.stdout
            wanted = "exit 0, the recording holds the file's own frames"
        else:
            ok = run.returncode == 1 and "the recording does NOT match the file" in run.stdout and fault in run.stdout
            wanted = f'exit 1 and "{fault}"'
        print(f"{'ok' if ok else 'FAILED'}: {name}: exit {run.returncode}")
        if not ok:
            failures.append(name)
            print(f"  expected {wanted}; porownaj printed:")
            print("".join(f"    {line}\n" for line in said.splitlines()), end="")

    # A file it cannot read is no verdict at all.
    (work / "not-a-wav.wav").write_bytes(b"plain text, no RIFF header")
    run = subprocess.run([porownaj, str(file_path), str(work / "not-a-wav.wav")], capture_output=True, text=True)
    if run.returncode != 2 or "not a RIFF/WAVE file" not in run.stderr:
        failures.append("a recording that is no WAV file")
        print(f"FAILED: a recording that is no WAV file: exit {run.returncode}, expected 2 and \"not a RIFF/WAVE "
              f"file\"; printed: {run.stdout}{run.stderr}")
    else:
        print("ok: a recording that is no WAV file: exit 2")

    if failures:
        sys.exit(f"{len(failures)} case(s) failed: " + "; ".join(failures))


if __name__ == "__main__":
    main()
