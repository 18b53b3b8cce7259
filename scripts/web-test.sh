#!/usr/bin/env bash
# The browser test: builds build-web/ (scripts/web.sh), installs puppeteer-core into tests/web/ from its
# lock file (it drives Debian's chromium and downloads no browser), and plays the build in chromium
# (tests/web/browser.test.js, node's test runner).
#   RS_WEB_LOOP=1 scripts/web-test.sh    also plays the fire truck's whole loop (about six minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
exec node --test --test-concurrency=1 tests/web/
