# shellcheck shell=bash
# Sourced by the repository's commands (./test and the others): installs what
# is missing, builds, and brings up what the Windows programs need under Wine
# on Linux: a Wine prefix inside the build tree, a PulseAudio daemon with two
# null sinks, a virtual X display. session_stop ends what session_start began.

session_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The CMake preset a command builds and the folder it builds into: win32 in
# build/, unless the command names another (./test --checked).
session_preset=${SESSION_PRESET:-win32}
session_build_dir=$session_root/${SESSION_BUILD:-build}
# Each command keeps its own session folder (prefix, sound, display) under
# build/, whichever preset it builds, so that two commands can run side by side.
session_run=$session_root/build/${SESSION_NAME:-session}
session_pids=()
# The command's name in its messages.
session_command=./${0##*/}
# The folder the user started the command in: its messages name files as
# seen from there, relative inside the tree and whole outside it.
session_user_dir=$PWD
session_show() {
    case $session_user_dir/ in
        "$session_root"/*) realpath -m --relative-to="$session_user_dir" "$1" ;;
        *) realpath -m "$1" ;;
    esac
}
# The command's own stderr, for the messages of its traps: a signal can come
# while a step's output goes to a log. Not handed on to what the session
# starts (see session_spawn and session_wait_for).
exec {session_stderr}>&2

# What the build and a headless session need, by names that Debian 12 and 13
# both have: make is only recommended by cmake, and libclang-rt-dev (the
# fuzz's sanitizer runtime) follows the release's default clang.
session_packages=(cmake make g++ g++-mingw-w64-i686-posix googletest wine wine32:i386 fonts-wine xvfb xauth x11-utils
                  pulseaudio pulseaudio-utils clang libclang-rt-dev zlib1g-dev)

# shellcheck source=tools/install.sh
source "$session_root/tools/install.sh"
session_install() {
    install_packages "${session_packages[@]}" "$@"
}

# Builds with the command's preset. Two commands that build one tree at once
# (./run and ./test side by side) would step on each other's files: the
# second waits for the first, whose build then leaves it nothing to do. The
# cmake output goes to $session_build_log when that is set.
session_build() {
    local lock=$session_build_dir/.build-lock fd status=0
    mkdir -p "$session_build_dir"
    exec {fd}>>"$lock"
    if ! flock -n "$fd"; then
        echo "$session_command: waiting for another command's build in $(session_show "$session_build_dir")/: $(cat "$lock" 2>/dev/null)" >&2
        session_wait_for flock "$fd" || { exec {fd}>&-; return 1; }
    fi
    session_describe >"$lock"
    if [ -n "${session_build_log:-}" ]; then
        session_build_steps "$@" >"$session_build_log" 2>&1 || status=$?
    else
        session_build_steps "$@" || status=$?
    fi
    exec {fd}>&-
    return "$status"
}

session_build_steps() {
    session_wait_for env -C "$session_root" cmake --preset "$session_preset" >/dev/null &&
        session_wait_for env -C "$session_root" cmake --build --preset "$session_preset" -j"$(nproc)" "$@"
}

# "PID 1234 (./run wavolet, since 22:01:05)": who holds a lock.
session_describe() {
    printf 'PID %s (%s, since %s)\n' "$$" "$session_command${session_arguments:+ $session_arguments}" "$(date +%T)"
}

# One command at a time in a session folder: another one is refused at once
# and told which run holds it, since the two would stop each other's sound
# server and share a display and a prefix. The lock (flock on
# $session_run/lock) is held by a process of its own that ends with this
# command's shell, so that none of the session's processes (daemons among
# them) inherits it and keeps it after the command has ended.
session_lock_holder=
session_lock() {
    local lock=$session_run/lock fd holder
    mkdir -p "$session_run"
    exec {fd}>>"$lock"
    if ! flock -n "$fd"; then
        exec {fd}>&-
        holder=$(cat "$lock" 2>/dev/null) || true
        echo "$session_command: the session in $(session_show "$session_run") is in use by ${holder:-another command}." >&2
        echo "${session_busy_hint:-Wait for it to end, or stop it (Ctrl-C where it runs).}" >&2
        exit 75
    fi
    session_describe >"$lock"
    (
        trap '' INT TERM HUP
        exec tail -s 0.2 --pid=$$ -f /dev/null
    ) </dev/null >/dev/null 2>&1 &
    session_lock_holder=$!
    exec {fd}>&-
}

# Ctrl-C (SIGINT) or SIGTERM: the command says so and ends with 130 or 143,
# as a shell does, and its EXIT trap stops what it started and removes its
# temporaries. Whatever takes long runs through session_wait_for, so that
# this happens at once rather than when that ends.
session_interrupted=
session_at_exit=()
session_traps() {
    trap session_exit EXIT
    trap 'session_interrupt INT 130' INT
    trap 'session_interrupt TERM 143' TERM
}

session_interrupt() {
    # A second Ctrl-C must not cut the stopping short.
    trap '' INT TERM
    session_interrupted=SIG$1
    echo "$session_command: interrupted ($session_interrupted); stopping what it started" >&"$session_stderr"
    exit "$2"
}

session_exit() {
    local f
    session_stop
    for f in "${session_at_exit[@]}"; do "$f"; done
    if [ -n "$session_lock_holder" ]; then
        # It ignores INT and TERM, so as to outlast the stopping.
        kill -KILL "$session_lock_holder" 2>/dev/null
        wait "$session_lock_holder" 2>/dev/null
        session_lock_holder=
    fi
    [ -z "$session_interrupted" ] || echo "$session_command: stopped; nothing it started is running" >&"$session_stderr"
    return 0
}

# Runs a command in a process group of its own and waits for it. A signal
# to this command then runs its trap at once, and session_stop ends the
# whole group: the command and whatever it started beneath (ctest's tests,
# make's compilers). In the background, the command does not get the
# terminal's Ctrl-C itself: it is stopped in order, by session_stop.
session_waited=
session_wait_for() {
    setsid "$@" {session_stderr}>&- &
    session_waited=$!
    local status=0
    wait "$session_waited" || status=$?
    session_waited=
    return "$status"
}

session_stop() {
    set +e
    local pid _
    if [ -n "$session_waited" ]; then
        kill -TERM -- "-$session_waited" 2>/dev/null
        wait "$session_waited" 2>/dev/null
        # What it started may take a moment to end.
        for _ in $(seq 100); do kill -0 -- "-$session_waited" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 -- "-$session_waited" 2>/dev/null ||
            echo "$session_command: processes of the step it waited for (group $session_waited) are still running 10 s after SIGTERM" >&"$session_stderr"
        session_waited=
    fi
    session_desktops_stop
    for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -z "${session_wine_up:-}" ] || "$session_root/tools/end-wineserver.sh" --kill "$WINEPREFIX"
    [ -n "${session_pulse_up:-}" ] && session_pulse_stop "$XDG_RUNTIME_DIR"
    for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null; done
    session_pids=()
    return 0
}

# Starts a process in the background, in a session of its own, and
# remembers it for session_stop. The terminal's Ctrl-C reaches the command
# alone, which stops these in order: Xvfb, say, would otherwise end at once
# and the player on it with "X connection broken".
session_spawn() {
    setsid "$@" {session_stderr}>&- &
    session_pids+=($!)
}

# A process of session_spawn that has ended and was waited for: its PID may
# be another process's by the time session_stop runs.
session_forget() {
    local pid kept=()
    for pid in "${session_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    session_pids=("${kept[@]}")
}

session_wine() {
    export WINEPREFIX=$session_run/wine-prefix WINEARCH=win32 WINEDEBUG=-all
    # The menu builder writes the prefix's start menu into the user's
    # ~/.config/menus and ~/.local/share/applications.
    case ${WINEDLLOVERRIDES:-} in
        *winemenubuilder.exe=d*) ;;
        *) export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}" ;;
    esac
    # Wine's pulse driver underruns with short buffers and its DirectSound
    # mixer then skips frames; at 60 ms that happens often while another
    # process drives the player's window, at 120 ms not at all.
    export PULSE_LATENCY_MSEC=${PULSE_LATENCY_MSEC:-120}
    mkdir -p "$WINEPREFIX"
    # Every stream redirected, so that Wine's background services never hold
    # a pipe of the caller's open.
    session_wine_up=1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        # The new prefix's services are left to end before the persistent
        # server starts: a second services.exe, started while the first
        # was still coming up, made every later program wait seconds for
        # its first window.
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" session_wait_for wineboot -i </dev/null >/dev/null 2>&1
        session_wait_for wineserver -w
    fi
    session_wine_sandbox
    session_wine_fonts
    # A server already running for the prefix makes -p fail, which is fine.
    wineserver -p </dev/null >/dev/null 2>&1 {session_stderr}>&- || true
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # A program whose own overrides replace WINEDLLOVERRIDES (the tests'
    # DirectSound double) still runs no menu builder: the prefix's registry
    # turns it off too.
    grep -qx '"winemenubuilder.exe"=""' "$WINEPREFIX/user.reg" ||
        wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d "" /f </dev/null >/dev/null 2>&1
}

# A new prefix links the user's folders (Desktop, Documents, Downloads,
# Music, Pictures, Videos, Templates) to the home it was made under: the file
# dialogs would browse the user's own files, and once that home is gone a
# dialog finds no folder and takes its program down. Each becomes a folder
# of the prefix's own.
session_wine_sandbox() {
    local link
    while IFS= read -r -d '' link; do
        rm "$link" && mkdir "$link"
    done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
}

# Debian's Wine looks for its own fonts (Marlett for the caption buttons,
# Tahoma, MS Sans Serif, ...) in a folder that does not exist, and every face
# falls back to whatever the system has. fonts-wine's files are copied into
# the prefix's Fonts folder, where Wine always looks, as on Windows.
session_wine_fonts() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts f
    mkdir -p "$fonts"
    while read -r f; do
        case $f in *.ttf | *.fon) [ -e "$fonts/${f##*/}" ] || cp "$f" "$fonts/" ;; esac
    done < <(dpkg -L fonts-wine)
}

# Without a window manager (Xvfb), unmanaged windows close at once; a crash
# ends the process instead of waiting in a dialog.
session_wine_headless() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
}

# Sound: a private PulseAudio daemon with two null sinks whose descriptions
# need more than ASCII; the first is the default device.
#
# Its resampler is the trivial one, which at equal rates hands on every
# sample unchanged. Wine 10's pulse driver opens its streams with a variable
# rate (so that a program may adjust the clock), and PulseAudio then puts a
# resampler between stream and sink even when both run at 44100 Hz; its
# default (speex) filters the samples, and a recording is no longer the
# file's own. Wine 8 asks for a fixed rate and gets a plain copy either way.
#
# Its cookie (which its clients would otherwise make in ~/.config/pulse) and
# its state folder are in the session's runtime folder beside its socket.
session_sound() {
    export XDG_RUNTIME_DIR=$session_run/xdg
    export PULSE_COOKIE=$XDG_RUNTIME_DIR/pulse-cookie
    local log=$session_run/pulseaudio.log start_log=$session_run/pulseaudio-start.log
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    session_pulse_stop "$XDG_RUNTIME_DIR"
    # What it says before its log is open (a module that does not load) and
    # what pactl says are kept beside it.
    session_pulse_up=1
    if ! PULSE_STATE_PATH=$XDG_RUNTIME_DIR/pulse-state pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --resample-method=trivial \
        --load="module-null-sink sink_name=glosniki sink_properties='device.description=\"Głośniki testowe\"'" \
        --load="module-null-sink sink_name=sluchawki sink_properties='device.description=\"Słuchawki testowe\"'" \
        --load="module-native-protocol-unix auth-cookie=$PULSE_COOKIE" --log-target=file:"$log" \
        </dev/null >"$start_log" 2>&1 {session_stderr}>&- ||
        ! pactl set-default-sink glosniki </dev/null >>"$start_log" 2>&1; then
        echo "$session_command: the sound server (PulseAudio) did not start; see $(session_show "$start_log") and $(session_show "$log")" >&2
        return 1
    fi
}

# Ends the PulseAudio daemon of a session's runtime folder, the one its pid
# file names, and waits until it has gone. A pid file that outlived its
# daemon (one killed outright, as at the end of tools/on-debian.sh's
# namespace, whose PIDs start again from 1 each time) may name another
# process by now: that one is left alone and the stale file removed, or the
# new daemon would take it for itself and refuse to start.
session_pulse_stop() {
    local file=$1/pulse/pid pid _
    [ -f "$file" ] || return 0
    pid=$(cat "$file" 2>/dev/null)
    if [[ $pid =~ ^[0-9]+$ ]] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$(command -v pulseaudio)")" ] &&
        grep -qzx "XDG_RUNTIME_DIR=$1" "/proc/$pid/environ" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 "$pid" 2>/dev/null ||
            echo "$session_command: the sound server of $(session_show "$1") (PID $pid) is still running 5 s after SIGTERM" >&"$session_stderr"
    fi
    rm -f "$file"
}

# A virtual display on a free number.
session_display() {
    mkdir -p "$session_run"
    exec 3>"$session_run/display"
    session_spawn Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$session_run/xvfb.log" 2>&1
    exec 3>&-
    local xvfb=${session_pids[-1]} _
    for _ in $(seq 100); do
        [ -s "$session_run/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$session_run/display" ]; then
        echo "$session_command: the virtual display (Xvfb) did not give its number within 10 s; see $(session_show "$session_run/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=:$(head -n1 "$session_run/display")
    export DISPLAY
}

# Everything a headless run needs.
session_start() {
    mkdir -p "$session_run"
    session_sound
    session_display
    session_wine
    session_wine_headless
}

# Desktops for tests that run side by side: session_desktops N brings up N
# sessions beside the one of session_start, each in $session_run/desktop_K
# with its own display, PulseAudio daemon and sinks, Wine prefix (a copy of
# the first one's that shares its unchanging files, tools/copy-prefix.sh),
# wineserver and recorder service (watching desktop_K/work).
# desktop_K/env holds what a program needs to run there; session_stop ends
# them all.
session_desktop_dirs=()
session_desktops_starting=()

session_desktops() {
    local count=$1 k dir pid failed=0
    # The server writes the registry out when it ends: only then is the
    # first prefix complete on disk, to be copied.
    wineserver -k 2>/dev/null
    wineserver -w
    for k in $(seq "$count"); do
        dir=$session_run/desktop_$k
        session_desktop_dirs+=("$dir")
        session_desktop_up "$dir" </dev/null >"$dir.log" 2>&1 &
        session_desktops_starting+=($!)
    done
    for pid in "${session_desktops_starting[@]}"; do wait "$pid" || failed=1; done
    session_desktops_starting=()
    # Its server and services back, started with no pipe of the caller's.
    session_wine
    for dir in "${session_desktop_dirs[@]}"; do
        [ -s "$dir/env" ] || { echo "A test desktop did not come up, see $(session_show "$dir.log")" >&2; failed=1; }
    done
    return "$failed"
}

# One desktop, in a subshell: its exports stay there, and what it starts is
# written down in DIR/pids for session_desktops_stop.
session_desktop_up() (
    set -e
    local first_prefix=$WINEPREFIX v
    session_run=$1
    session_pids=()
    rm -f "$session_run/env"
    mkdir -p "$session_run"
    "$session_root/tools/copy-prefix.sh" "$first_prefix" "$session_run/wine-prefix"
    # Written at once, so that a failure below still leaves its processes known.
    trap 'printf "%s\n" "${session_pids[@]}" >"$session_run/pids"' EXIT
    session_sound
    session_display
    session_wine
    export TEST_WORK_DIR=$session_run/work
    rm -rf "$TEST_WORK_DIR" && mkdir -p "$TEST_WORK_DIR"
    session_spawn "$session_root/tests/support/recorder-service.sh" "$TEST_WORK_DIR" </dev/null >"$session_run/recorder.log" 2>&1
    # Not WINEDLLOVERRIDES: a test that sets its own (the DirectSound
    # double's) keeps it.
    for v in DISPLAY XDG_RUNTIME_DIR PULSE_COOKIE WINEPREFIX WINEARCH WINEDEBUG PULSE_LATENCY_MSEC TEST_WORK_DIR; do
        printf 'export %s=%q\n' "$v" "${!v}"
    done >"$session_run/env.new"
    mv "$session_run/env.new" "$session_run/env"
)

session_desktops_stop() {
    local dir pid pids=()
    # Stopped while coming up (Ctrl-C): each writes down what it started first.
    for pid in "${session_desktops_starting[@]}"; do wait "$pid"; done
    for dir in "${session_desktop_dirs[@]}"; do
        [ -f "$dir/pids" ] && mapfile -t -O "${#pids[@]}" pids <"$dir/pids"
        rm -f "$dir/env" "$dir/pids"
    done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    local servers=()
    for dir in "${session_desktop_dirs[@]}"; do
        "$session_root/tools/end-wineserver.sh" --kill "$dir/wine-prefix" &
        servers+=($!)
        session_pulse_stop "$dir/xdg"
    done
    for pid in "${servers[@]}"; do wait "$pid"; done
    # Not children of this shell (their subshell has ended): polled until gone.
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 "$pid" 2>/dev/null ||
            echo "$session_command: a test desktop's process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)) is still running 5 s after SIGTERM" >&"$session_stderr"
    done
    session_desktop_dirs=()
}
