#!/usr/bin/env bash
# Runs a test program in the project's 32-bit Wine prefix.
source "$(dirname "$0")/../scripts/lib/common.sh"
source "$ROOT/scripts/lib/wine.sh"

[[ -n ${CAMERA_REPAIR_TESTING:-} ]] || die "run the tests with scripts/test"
in_wine "$@"
