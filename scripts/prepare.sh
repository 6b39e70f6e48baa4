# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# install_packages [SECTION]...: installs what is missing from the top of packages.txt and the named sections.
install_packages() {
    local wanted=true missing=() line
    while read -r line; do
        case $line in
            '' | '#'*) ;;
            '['*']') [[ " $* " == *" ${line:1:-1} "* ]] && wanted=true || wanted=false ;;
            *) if $wanted && ! is_installed "$line"; then missing+=("$line"); fi ;;
        esac
    done <packages.txt
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Building anyway; it needs the equivalents of: ${missing[*]}" >&2
        return 0
    fi
    local as_root=()
    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        echo "That needs administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

is_installed() {
    dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# build PRESET [TARGET]: with a target, the tests are left out, and so are the packages that they need.
build() {
    local preset=$1 tests=ON
    if (($# > 1)) && ! is_installed libgmock-dev; then tests=OFF; fi
    cmake --preset "$preset" -DHOLLOWMERE_TESTS=$tests --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${2:+--target "$2"}
}
