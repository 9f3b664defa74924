#!/usr/bin/env bash
# Sets everything up, then runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_all
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 120 "$@"
