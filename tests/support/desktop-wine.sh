#!/usr/bin/env bash
# desktop-wine.sh PROGRAM ARGS...: the tests' emulator. Runs a Windows program
# under Wine on the desktop ctest gave its test, and refuses outside the
# test command's session (see desktop-env.sh).
set -euo pipefail
# shellcheck source=tests/support/desktop-env.sh
source "$(dirname "$0")/desktop-env.sh"
exec wine "$@"
