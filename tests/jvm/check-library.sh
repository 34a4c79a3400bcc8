#!/usr/bin/env bash
# Checks that the library exports its six entry points and no more, and needs only what a phone has.
set -euo pipefail
export LC_ALL=C
library=$1

diff <(nm --dynamic --defined-only --format=just-symbols "$library" | sort) - <<'END'
JNI_OnLoad
Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture
Java_com_Korvex_VN4S_MainActivity_render
Java_com_Korvex_VN4S_MainActivity_resume
Java_com_Korvex_VN4S_MainActivity_setViewSize
Java_com_Korvex_VN4S_MainActivity_suspend
END

allowed='^(lib(c|m|gcc_s|stdc\+\+|GLESv2|diptych-device|asan|ubsan)|ld-linux[^.]*)\.so'
needed=$(objdump --private-headers "$library" | awk '$1 == "NEEDED" { print $2 }')
if grep -Ev "$allowed" <<<"$needed"; then
    echo "The library must not need the above." >&2
    exit 1
fi
