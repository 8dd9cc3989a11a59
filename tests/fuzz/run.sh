#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the string-table and archive readers with AddressSanitizer
# and runs each for a while (not part of the build or CI).
#   tests/fuzz/run.sh [SECONDS [csf|mix]]   (default 180 s for each harness; needs clang)
# Corpora and crash files go to build-fuzz/, seeded with small generated files.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-fuzz"
seconds="${1:-180}"
harnesses="${2:-csf mix}"
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -ffunction-sections -fdata-sections -Wl,--gc-sections -I"$root/src")
gd="$root/src/gamedata"
clang++ "${flags[@]}" "$root/tests/fuzz/csf_fuzz.cpp" "$gd/csf_file.cpp" "$gd/csf_edit.cpp" \
    -o "$out/csf_fuzz"
clang++ "${flags[@]}" "$root/tests/fuzz/mix_fuzz.cpp" "$gd/mix_archive.cpp" "$gd/mix_crypto.cpp" \
    -lcrypto -o "$out/mix_fuzz"

# Seeds: a small table and archives in the plain and flagged forms.
mkdir -p "$out/csf_corpus" "$out/mix_corpus"
python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]
def inv(b): return bytes(255 - x for x in b)
def lbl(name, text, extra=None):
    t = text.encode('utf-16-le')
    r = b' LBL' + struct.pack('<II', 1, len(name)) + name.encode()
    r += (b'WRTS' if extra else b' RTS') + struct.pack('<I', len(t) // 2) + inv(t)
    if extra: r += struct.pack('<I', len(extra)) + extra.encode()
    return r
csf = b' FSC' + struct.pack('<IIIII', 3, 2, 2, 0, 0) + lbl('Name:A', '坦克') + lbl('Name:B', 'b', 'b.wav')
open(f'{out}/csf_corpus/seed.csf', 'wb').write(csf)
def mix(items, flags=None):
    index, body = b'', b''
    for i, data in items:
        index += struct.pack('<III', i, len(body), len(data)); body += data
    head = struct.pack('<HI', len(items), len(body)) + index
    return (struct.pack('<I', flags) if flags is not None else b'') + head + body
inner = mix([(1, b'x'), (2, b'yy')])
open(f'{out}/mix_corpus/plain.mix', 'wb').write(mix([(7, inner), (9, b'abc')]))
open(f'{out}/mix_corpus/flagged.mix', 'wb').write(mix([(7, inner)], 0x10000) + b'\0' * 20)
# First byte odd: the harness seals the rest as an encrypted index (see mix_fuzz.cpp).
sealed = struct.pack('<HI', 2, 5) + struct.pack('<III', 5, 0, 3) + struct.pack('<III', 6, 3, 2)
open(f'{out}/mix_corpus/sealed.bin', 'wb').write(b'\x01' + sealed + b'\0' * 2 + b'abcde')
PY
for h in $harnesses; do
    echo "== $h: $seconds s"
    (cd "$out" && "./${h}_fuzz" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        "$out/${h}_corpus" 2>&1 | tail -15)
done
