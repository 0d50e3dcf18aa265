# Sourced by play.sh and test.sh, in the project's folder.

# install_packages play|test: installs what packages.txt lists and this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v kind="$1" '$0 == "[test]" { if (kind != "test") exit; next } /^[a-z]/' packages.txt)

    if ! grep -qs '^ID=debian' /etc/os-release; then
        echo "This is not Debian, so nothing is installed for you. If the build fails, install your system's:"
        echo "  ${wanted//$'\n'/ }"
        return
    fi

    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}
