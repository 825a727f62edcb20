#!/usr/bin/env bash
# Writes a short WAV file with each writer Debian packages, into the folder
# given, for the loader to take or refuse (WritersTest.cpp names the files
# and what should happen to each). The two conversions are the lines the
# read-mes give a user, run as given.
set -euo pipefail
out=$1
rm -rf "$out" && mkdir -p "$out" && cd "$out"
ffmpeg() { command ffmpeg -nostdin -loglevel error -y "$@"; }
sine=(-f lavfi -i "sine=frequency=440:sample_rate=44100:duration=0.5")

# Sources: one untagged and one tagged at the accepted layout's rate and
# channels, two tagged in another layout (48 kHz mono) as music files
# usually come.
sox -n -r 44100 -c 2 -e floating-point -b 32 zrodlo-float.wav synth 0.5 sine 440 sine 660
sox -n -r 44100 -c 2 -b 16 --comment "title=Próba" zrodlo-44k.flac synth 0.5 sine 440
sox -n -r 48000 -c 1 -b 24 --comment "title=Próba" zrodlo.flac synth 0.5 sine 440
ffmpeg -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=0.5" \
    -metadata title="Próba" -metadata artist="Ktoś" zrodlo.mp3

# Each writer at the accepted layout.
sox -n -r 44100 -c 2 -b 16 sox.wav synth 0.5 sine 440 sine 660
python3 - <<'PY'
import math, struct, wave
with wave.open("python-wave.wav", "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<hh", int(8000 * math.sin(i / 16)), int(8000 * math.cos(i / 16)))
                           for i in range(22050)))
PY
sndfile-convert -pcm16 zrodlo-float.wav libsndfile.wav
sndfile-convert -pcm16 zrodlo-44k.flac libsndfile-tagged.wav
ffmpeg "${sine[@]}" -ac 2 -bitexact ffmpeg-bitexact.wav
ffmpeg "${sine[@]}" -ac 2 ffmpeg-plain.wav
ffmpeg -i zrodlo.mp3 -ac 2 -ar 44100 -c:a pcm_s16le -bitexact ffmpeg-bitexact-tagged.wav

# Layouts the players refuse, from the writer that loads.
sox -n -r 44100 -c 1 -b 16 sox-mono.wav synth 0.5 sine 440
sox -n -r 48000 -c 2 -b 16 sox-48k.wav synth 0.5 sine 440
sox -n -r 44100 -c 2 -b 24 sox-24bit.wav synth 0.5 sine 440
sox -n -r 44100 -c 2 -e floating-point -b 32 sox-float.wav synth 0.5 sine 440

# The read-mes' conversions, of any file.
sox zrodlo.flac -r 44100 -c 2 -b 16 -e signed-integer sox-z-flac.wav
sox ffmpeg-plain.wav -r 44100 -c 2 -b 16 -e signed-integer sox-z-ffmpeg.wav
ffmpeg -i zrodlo.mp3 -map_metadata -1 -bitexact -ac 2 -ar 44100 -c:a pcm_s16le ffmpeg-z-mp3.wav
ffmpeg -i zrodlo.flac -map_metadata -1 -bitexact -ac 2 -ar 44100 -c:a pcm_s16le ffmpeg-z-flac.wav
