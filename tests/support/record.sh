#!/bin/sh
# record.sh SINK OUT: records SINK's monitor into OUT (raw s16le stereo
# 44100 Hz) until OUT.stop appears, then writes OUT.done.
# Started from inside Wine, which can launch Unix programs but not wait for them.
sink=$1
out=$2
# Small fragments, so that nothing is lost when the recording ends; the
# players' latency setting is theirs, not the recorder's.
env -u PULSE_LATENCY_MSEC parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 "$out" 2>"$out.log" &
pid=$!
echo "$pid" >"$out.pid"
while [ ! -e "$out.stop" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
kill -INT "$pid" 2>/dev/null
wait "$pid"
echo $? >"$out.done"
