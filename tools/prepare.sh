# Shared by ./play and ./check: installs what is missing and configures the build folder.

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        [[ -f build/build.ninja ]] && return
        echo "This is not Debian 12, so nothing is installed for you. Should the build miss something," \
            "install your system's counterparts of: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    [[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
}
