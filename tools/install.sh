# shellcheck shell=bash
# Sourced by the commands (through tools/session.sh) and by tools/on-debian.sh:
# install_packages PACKAGE...: installs those of the Debian packages that are
# missing, as root or with sudo, from freshly updated package lists.
install_packages() {
    local missing=() p sudo=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Missing packages; run as root: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$'; then
        dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
    fi
    # Another command installing at the same time (a second clone's ./test)
    # holds dpkg's lock: wait for it rather than fail.
    local wait_lock=(-o DPkg::Lock::Timeout=900)
    "${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}
