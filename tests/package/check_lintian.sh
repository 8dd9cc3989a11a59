#!/usr/bin/env bash
# lintian -EIL +pedantic on the Debian package made from the programs of this build must print
# nothing: no error, warning, info or pedantic tag beyond packaging/lintian-overrides. Exits 77
# (skipped) without lintian. A build made without Debian's hardening flags (the tests' build;
# scripts/package's release build has them) is not asked for bind-now and fortified functions.
# Usage: check_lintian.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$("$source/scripts/package" --from-build "$build" --output "$work")
options=(-EIL +pedantic --fail-on none)
if ! grep -q '^CMAKE_CXX_FLAGS:.*_FORTIFY_SOURCE' "$build/CMakeCache.txt"; then
  options+=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
fi
# The tags go to standard output; standard error holds lintian's remark on running as root.
tags=$(cd "$work" && lintian "${options[@]}" "$deb" 2>"$work/lintian.log") ||
  { cat "$work/lintian.log" >&2; echo "FAIL: lintian did not run" >&2; exit 1; }
if [ -n "$tags" ]; then
  echo "$tags" >&2
  echo "FAIL: lintian tags on $(basename "$deb")" >&2
  exit 1
fi
echo "lintian: $(basename "$deb") clean"
