#!/usr/bin/env python3
"""Cross-check blocktool against the independent Python coder.

Usage: blocktool_interop_test.py PATH_TO_BLOCKTOOL

Blocks written here must unpack with blocktool, blocks packed by blocktool
must decode here, and damaged or mislabelled blocks must be refused.
"""

import os
import random
import subprocess
import sys
import tempfile

# Keep the source tree free of __pycache__ when run from the test suite.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from independent_coder import decode, encode  # noqa: E402

# Fixed so that a failing case can be reproduced exactly.
SEED = 20240601
# The three kinds in use, plus the extreme header values.
KINDS = [(108, 106), (104, 75), (70, 0), (255, 255), (0, 1)]
EMPTY_AT = {1, 2, 128, 255, 256}
TEXT = "In the name of God, the Most Gracious, the Most Merciful. ".encode()
ARABIC = "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ ".encode()

PAYLOADS = [
    ("random", lambda r: r.randbytes(r.randrange(300, 4000))),
    ("text", lambda r: TEXT * r.randrange(5, 60)),
    ("all bytes", lambda r: bytes(range(256)) * r.randrange(1, 8)),
    ("arabic", lambda r: ARABIC * r.randrange(5, 40)),
    ("runs", lambda r: b"".join(bytes([r.randrange(256)]) * r.randrange(1, 90)
                                for _ in range(40))),
]


class Runner:
    def __init__(self, tool, workdir):
        self.tool = tool
        self.workdir = workdir
        self.passed = 0
        self.failed = 0

    def run(self, op, kind, prefix, data):
        """Run blocktool on data; return (exit code, output bytes, stderr)."""
        src = os.path.join(self.workdir, "in.bin")
        dst = os.path.join(self.workdir, "out.bin")
        for stale in (src, dst):
            if os.path.exists(stale):
                os.remove(stale)
        with open(src, "wb") as f:
            f.write(data)
        try:
            proc = subprocess.run(
                [self.tool, op, "--kind", str(kind), "--prefix", str(prefix), src, dst],
                capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return None, None, "timed out"
        except OSError as e:
            return None, None, "could not run: %s" % e
        out = None
        if os.path.exists(dst):
            with open(dst, "rb") as f:
                out = f.read()
        return proc.returncode, out, proc.stderr.decode(errors="replace")

    def record(self, case, problem):
        if problem:
            self.failed += 1
            print("FAIL %s: %s" % (case, problem))
        else:
            self.passed += 1


def python_to_blocktool(r, rng):
    """Every state count, written here, unpacked by blocktool."""
    for states in range(1, 257):
        kind, prefix = KINDS[states % len(KINDS)]
        if states in EMPTY_AT:
            name, payload = "empty", b""
        else:
            name, make = PAYLOADS[states % len(PAYLOADS)]
            payload = make(rng)
        case = "unpack S=%d kind=%d P=%d %s %d bytes" % (states, kind, prefix, name, len(payload))
        block = encode(payload, kind, prefix, states, rng)
        rc, out, err = r.run("unpack", kind, prefix, block)
        if rc != 0:
            r.record(case, "exit %s, stderr %r" % (rc, err.strip()))
        elif out != payload:
            r.record(case, "output differs (%s bytes)" % (None if out is None else len(out)))
        else:
            r.record(case, None)


def blocktool_to_python(r, rng):
    """Blocks packed by blocktool, decoded here."""
    big_text = (TEXT * (100000 // len(TEXT) + 1))[:100000]
    cases = [
        ("empty", b"", 108, 106),
        ("1 byte", b"\xa7", 70, 0),
        ("100 KB text", big_text, 104, 75),
        ("random 5000 bytes", rng.randbytes(5000), 108, 106),
        ("all bytes", bytes(range(256)) * 4, 70, 0),
    ]
    for name, payload, kind, prefix in cases:
        case = "pack kind=%d P=%d %s" % (kind, prefix, name)
        rc, block, err = r.run("pack", kind, prefix, payload)
        if rc != 0 or block is None:
            r.record(case, "exit %s, stderr %r" % (rc, err.strip()))
            continue
        if tuple(block[:3]) != (kind, prefix, 32):
            r.record(case, "header %s, expected %d %d 32" % (list(block[:3]), kind, prefix))
            continue
        try:
            got = decode(block, kind, prefix)
        except ValueError as e:
            r.record(case, "Python decoder refused block: %s" % e)
            continue
        r.record(case, None if got == payload else "decoded %d bytes, differ" % len(got))


def refused_blocks(r, rng):
    """blocktool must refuse mislabelled and truncated blocks."""
    payload = TEXT * 20
    block = encode(payload, 108, 106, 32, rng)
    cases = [
        # The intact block must unpack, or the refusals below prove nothing.
        ("intact block", block, 108, 106, 0),
        ("wrong kind", block, 104, 106, 1),
        ("wrong prefix length", block, 108, 75, 1),
        ("cut short by 1 byte", block[:-1], 108, 106, 1),
        ("cut short by 5 bytes", block[:-5], 108, 106, 1),
    ]
    for name, data, kind, prefix, want_rc in cases:
        case = "unpack %s (kind=%d P=%d)" % (name, kind, prefix)
        rc, out, err = r.run("unpack", kind, prefix, data)
        lines = err.strip().splitlines()
        if rc != want_rc:
            r.record(case, "exit %s, expected %d, stderr %r" % (rc, want_rc, err.strip()))
        elif want_rc == 0:
            r.record(case, None if out == payload else "output differs")
        elif len(lines) != 1:
            r.record(case, "expected a one-line error on stderr, got %d lines" % len(lines))
        else:
            r.record(case, None)


def main():
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        print("usage: %s PATH_TO_BLOCKTOOL (an executable)" % sys.argv[0], file=sys.stderr)
        return 2
    tool = os.path.abspath(sys.argv[1])
    rng = random.Random(SEED)
    with tempfile.TemporaryDirectory() as workdir:
        r = Runner(tool, workdir)
        for section in (python_to_blocktool, blocktool_to_python, refused_blocks):
            section(r, rng)
    print("%d passed, %d failed" % (r.passed, r.failed))
    return 0 if r.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
