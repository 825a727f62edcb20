#!/usr/bin/env bash
# shell-clean.sh SOURCE: every tracked shell script (a shell's #! line, or a
# file sourced by one, ending in .sh) is clean under `shellcheck -x -S
# warning`; a finding that is meant carries a directive with its reason
# (`# shellcheck disable=SC2034 # why`), and a directive without one is a
# finding here too.
set -euo pipefail
root=$1
cd "$root"

scripts=()
while IFS= read -r -d '' file; do
    case $file in
        *.sh) scripts+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && scripts+=("$file") ;;
    esac
done < <(git ls-files -z | sort -zu)
[ ${#scripts[@]} -gt 0 ] || { echo "FAILED: no shell scripts found in $root" >&2; exit 1; }

failures=0
if ! findings=$(shellcheck -x -S warning -f gcc "${scripts[@]}" 2>&1); then
    echo "FAILED: shellcheck's findings:" >&2
    sed 's/^/  /' <<<"$findings" >&2
    failures=1
fi
if unexplained=$(grep -nE '^\s*# shellcheck disable=[A-Z0-9,]+\s*$' "${scripts[@]}"); then
    echo "FAILED: a directive without its reason:" >&2
    printf '  %s\n' "$unexplained" >&2
    failures=1
fi
[ "$failures" -eq 0 ] || exit 1
echo "ok: ${#scripts[@]} scripts clean: ${scripts[*]}"
