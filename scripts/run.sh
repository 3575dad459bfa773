#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (build/bin/zevrolan).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
exec "$top/build/bin/zevrolan"
