#!/usr/bin/env bash
# Sets everything up, then starts the dictionary.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_all "${RUN_TARGETS[@]}"
exec "$BUILD_DIR/dictionary" "$@"
