"""Stored-block coder: adaptive splay-tree prefix code with context states.

A second, stand-alone implementation of the block format used by pixkit, kept
in Python so that blocks can be cross-checked between two code bases.

Block layout: kind byte, prefix length P, state count S (0 means 256), then
the code bits, most significant bit first, the last byte padded with zeros.
P random bytes are coded ahead of the payload and dropped on decoding.
"""

import random

ROOT = 1
LEAF_BASE = 257          # leaf 257 + s stands for symbol s
END_SYMBOL = 256
NODES = 513


def _fresh_trees(states):
    # Every tree starts as a complete heap-ordered tree, so its shape is
    # implied by node numbers; only the mutable arrays are stored.
    trees = []
    for _ in range(states):
        up = [i // 2 for i in range(NODES + 1)]
        left = [2 * j for j in range(257)]
        right = [2 * j + 1 for j in range(257)]
        trees.append((up, left, right))
    return trees


def _splay(up, left, right, a):
    # Semi-splay: each step swaps the node's grandparent's other subtree in
    # place of the node, halving the leaf's depth without full rotations.
    while True:
        c = up[a]
        if c == ROOT:
            return
        d = up[c]
        b = left[d]
        if c == b:
            b = right[d]
            right[d] = a
        else:
            left[d] = a
        if left[c] == a:
            left[c] = b
        else:
            right[c] = b
        up[a] = d
        up[b] = c
        a = d
        if a == ROOT:
            return


def encode(payload: bytes, kind: int, prefix_len: int, states: int, rng=None) -> bytes:
    """Code payload as a stored block with the given header values.

    rng is a random.Random (or a seed for one) used only for the prefix
    bytes; by default a fresh, system-seeded generator is used.
    """
    if not 0 <= kind <= 255:
        raise ValueError("kind must be 0..255")
    if not 0 <= prefix_len <= 255:
        raise ValueError("prefix length must be 0..255")
    if not 1 <= states <= 256:
        raise ValueError("state count must be 1..256")
    if not isinstance(rng, random.Random):
        rng = random.Random(rng)

    out = bytearray((kind, prefix_len, states & 0xFF))
    trees = _fresh_trees(states)
    acc = 0
    nbits = 0
    state = 0
    symbols = [rng.getrandbits(8) for _ in range(prefix_len)]
    symbols.extend(payload)
    symbols.append(END_SYMBOL)

    for s in symbols:
        up, left, right = trees[state]
        leaf = s + LEAF_BASE
        # The path is found leaf to root but must be sent root first, so
        # build it up in an int with the deepest bit lowest.
        code = 0
        length = 0
        a = leaf
        while a != ROOT:
            c = up[a]
            if right[c] == a:
                code |= 1 << length
            length += 1
            a = c
        acc = (acc << length) | code
        nbits += length
        while nbits >= 8:
            nbits -= 8
            out.append((acc >> nbits) & 0xFF)
        acc &= (1 << nbits) - 1
        _splay(up, left, right, leaf)
        state = s % states

    if nbits:
        out.append((acc << (8 - nbits)) & 0xFF)
    return bytes(out)


def decode(block: bytes, kind: int, prefix_len: int) -> bytes:
    """Return the payload of a stored block.

    Raises ValueError if the header does not carry the expected kind and
    prefix length, or if the bits run out before the end symbol.
    """
    if len(block) < 3:
        raise ValueError("block shorter than its header")
    if block[0] != kind:
        raise ValueError("kind byte %d, expected %d" % (block[0], kind))
    if block[1] != prefix_len:
        raise ValueError("prefix length %d, expected %d" % (block[1], prefix_len))
    states = block[2] or 256
    trees = _fresh_trees(states)
    end = len(block)
    pos = 3              # index of the next byte to fetch
    byte = 0
    bits_left = 0
    state = 0
    out = bytearray()

    while True:
        up, left, right = trees[state]
        a = ROOT
        while a <= 256:
            # A byte is fetched only when a bit is needed, so a block whose
            # last bit ends the end symbol never reaches past its end.
            if not bits_left:
                byte = block[pos] if pos < end else 0
                pos += 1
                bits_left = 8
            bits_left -= 1
            a = right[a] if (byte >> bits_left) & 1 else left[a]
        if pos > end:
            raise ValueError("block ends before the end symbol")
        _splay(up, left, right, a)
        s = a - LEAF_BASE
        state = s % states
        if s == END_SYMBOL:
            break
        out.append(s)

    return bytes(out[prefix_len:])
