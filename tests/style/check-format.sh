#!/bin/sh
# Fails when a C or C++ file under the given folders is not as clang-format
# leaves it. Only one major version is trusted: versions break some lines
# differently, and the verdict must not depend on the machine's release.
# usage: check-format.sh CLANG_FORMAT MAJOR FOLDER...
set -eu
clang_format=$1
major=$2
shift 2
version=$("$clang_format" --version)
case "$version" in
  *" version $major."*) ;;
  *)
    echo "skipped: the tree follows clang-format $major, this is: $version"
    exit 77
    ;;
esac
if ! find "$@" \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
  -exec "$clang_format" --dry-run -Werror {} +; then
  echo "Format the files named above: clang-format-$major -i FILE..." >&2
  exit 1
fi
