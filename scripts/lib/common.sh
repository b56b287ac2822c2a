# shellcheck shell=bash
# What every script starts with: where the project is, messages, and Debian packages.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export BUILD=$ROOT/build

say() { printf '==> %s\n' "$*" >&2; }

die() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# quietly WHAT COMMAND...: says WHAT, and shows the command's output only if it fails.
quietly() {
  local what=$1 log status=0
  shift
  say "$what"
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  ((status == 0)) || die "this step failed: $what"
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    die "installing packages needs root, and there is no sudo"
  fi
}

# need_packages NAME...: installs those that are missing.
need_packages() {
  command -v apt-get >/dev/null || die "these scripts need Debian 12; apt-get was not found"
  local name missing=()
  for name in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed* ]] ||
      missing+=("$name")
  done
  ((${#missing[@]} > 0)) || return 0

  if [[ ${missing[*]} == *:i386* ]]; then
    quietly "Enabling 32-bit packages" as_root dpkg --add-architecture i386
  fi
  quietly "Updating the package lists" as_root apt-get update
  quietly "Installing ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
