# Sourced by ./play and ./check, from the project's root.

fail() {
  echo "Brisvane: $*" >&2
  exit 1
}

step() { echo "==> $*" >&2; }

# install_packages play|check
install_packages() {
  local last='$' missing=() package as_root=()
  [[ $1 == play ]] && last='/^# check$/'
  command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
    fail "apt is missing; install what tools/packages.txt lists, then see docs/architecture.md."
  for package in $(sed -n "1,${last}p" tools/packages.txt | grep -v '^#'); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "sudo is missing; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  step "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q >&2 || step "Not every package list could be fetched; trying with those at hand"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2 ||
    fail "the packages could not be installed."
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building build/$preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2 || fail "the build could not be configured."
  ninja -C "build/$preset" "$@" >&2 || fail "the build failed."
}
