#!/usr/bin/env bash
# The time that reproducible artefacts carry: SOURCE_DATE_EPOCH when set, else the time
# of the last commit, so that two builds of one commit give the same bytes.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
else
    git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null || echo 1461929827
fi
