#!/bin/sh
# recorder-service.sh DIR: records PulseAudio sinks for the tests running
# under Wine, which ask through files in DIR:
#   NAME.start   holds a sink name: record its monitor into NAME.raw
#                (s16le, stereo, 44100 Hz)
#   NAME.stop    ends that recording; NAME.done appears once NAME.raw is complete
# Wine could start parec itself, but a fork from a process that plays sound
# disturbs its mixer, so the recordings are made from out here.
dir=$1
mkdir -p "$dir"

record() {
    name=$1
    sink=$2
    # Small fragments, so that nothing is lost when the recording ends; the
    # players' latency setting is theirs, not the recorder's.
    env -u PULSE_LATENCY_MSEC parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 "$dir/$name.raw" 2>"$dir/$name.log" &
    pid=$!
    while [ ! -e "$dir/$name.stop" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
    kill -INT "$pid" 2>/dev/null
    wait "$pid"
    echo $? >"$dir/$name.done"
}

while :; do
    for request in "$dir"/*.start; do
        [ -e "$request" ] || continue
        name=$(basename "$request" .start)
        sink=$(cat "$request")
        rm -f "$request"
        record "$name" "$sink" &
    done
    sleep 0.02
done
