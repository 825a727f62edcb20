#!/bin/sh
# recorder-service.sh DIR: records PulseAudio sinks for the tests running
# under Wine, which ask through files in DIR:
#   NAME.start   holds a sink name: record its monitor into NAME.raw
#                (s16le, stereo, 44100 Hz)
#   NAME.stop    ends that recording; NAME.done appears once NAME.raw is complete
#   NAME.unload  holds a sink name: removes that sink (its module), as when a
#                device is unplugged; NAME.done then holds pactl's exit status
#   NAME.reload  holds a sink name: brings a removed sink back with the
#                arguments it had (a sink still there is left as it is);
#                NAME.done as above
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

# The arguments of a removed sink's module, kept for its return.
kept() {
    echo "$dir/.sink-$1.args"
}

unload() {
    sink=$1
    line=$(pactl list short modules | awk -F '\t' -v s="sink_name=$sink" \
        '$2 == "module-null-sink" && ($3 == s || index($3, s " ") == 1 || index($3, " " s " ")) { print; exit }')
    [ -n "$line" ] || return 1
    printf '%s' "$line" | cut -f3 >"$(kept "$sink")"
    pactl unload-module "$(printf '%s' "$line" | cut -f1)"
}

reload() {
    sink=$1
    pactl list short sinks | cut -f2 | grep -qx "$sink" && return 0
    [ -s "$(kept "$sink")" ] || return 1
    pactl load-module module-null-sink "$(cat "$(kept "$sink")")" >/dev/null && rm -f "$(kept "$sink")"
}

# Answers a sink request at once: NAME.done holds the exit status.
answer() {
    request=$1
    action=$2
    name=$(basename "$request" ".$action")
    sink=$(cat "$request")
    rm -f "$request"
    "$action" "$sink" >>"$dir/$name.log" 2>&1
    echo $? >"$dir/$name.done"
}

while :; do
    for request in "$dir"/*.unload; do
        [ -e "$request" ] && answer "$request" unload
    done
    for request in "$dir"/*.reload; do
        [ -e "$request" ] && answer "$request" reload
    done
    for request in "$dir"/*.start; do
        [ -e "$request" ] || continue
        name=$(basename "$request" .start)
        sink=$(cat "$request")
        rm -f "$request"
        record "$name" "$sink" &
    done
    sleep 0.02
done
