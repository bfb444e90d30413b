#!/usr/bin/env python3
"""Draws the cutting lines of the stuffed toys' pattern pieces and prints them as the game's
contour table (src/game/workshop/stuffed/cut_contour_table.cpp).

Each piece is sketched as a few arcs and key points around its place on the fabric; the sketch is
smoothed, then sampled into the table's number of points (closer together in tight bends), made
to start at its lowest point and run counterclockwise as seen on the screen, and rounded. Three
rows were drawn by hand long ago and are kept exactly as they are. The script checks what the
scissors will follow (the same closed Catmull-Rom curve the game builds through the points):
every piece inside the cutting area and clear of the toy's other pieces.

    python3 tools/contour_sketch.py |
        clang-format --assume-filename=src/game/workshop/stuffed/cut_contour_table.cpp \
        > src/game/workshop/stuffed/cut_contour_table.cpp
"""

import math
import sys

FABRIC_CENTRE = (460, 334)
AREA = (238, 164, 654, 520)  # x0, y0, x1, y1
MIN_GAP = 6

NAMES = ["bear", "chicken", "elephant", "frog", "giraffe", "hare", "parrot", "penguin", "pig"]
COUNTS = [
    [37, 13, 7, 9, 8, 11],
    [8, 21, 11, 10],
    [30, 12, 10, 9, 9, 8],
    [23, 9, 14, 15, 10, 11],
    [28, 16, 10, 10, 10, 11],
    [28, 12, 9, 10, 8, 8],
    [15, 15, 8, 18],
    [16, 12, 9, 9, 19, 13],
    [27, 26, 9, 9, 8, 10],
]
OFFSETS = [
    [(1, -80), (5, 86), (140, 100), (153, -64), (-138, 100), (-148, -66)],
    [(111, 72), (-58, -72), (-57, 91), (110, -17)],
    [(4, -60), (4, 94), (-154, 42), (156, 40), (-114, 126), (134, 126)],
    [(-4, -70), (-3, 92), (-140, 16), (142, 20), (-132, 128), (138, 128)],
    [(105, -36), (-80, -30), (-127, 116), (-43, 115), (45, 115), (132, 116)],
    [(1, -53), (0, 126), (-146, 11), (143, 13), (-128, 141), (129, 141)],
    [(-62, -122), (-64, 48), (97, -65), (96, 72)],
    [(-92, -87), (-92, 107), (-189, 80), (1, 73), (127, -69), (126, 102)],
    [(40, -65), (66, 103), (-124, -128), (-127, -42), (-128, 46), (-128, 138)],
]

# Rows kept exactly as drawn by hand.
GIVEN = {
    (0, 2): [(584, 471), (613, 470), (636, 446), (635, 416), (611, 394), (575, 403), (561, 443)],
    (8, 4): [(312, 413), (340, 418), (350, 411), (359, 380), (356, 356), (334, 340), (308, 356),
             (307, 386)],
    (7, 2): [(251, 459), (271, 458), (291, 438), (301, 421), (299, 397), (296, 366), (278, 379),
             (252, 406), (238, 439)],
}


# ---- sketching helpers (coordinates relative to the piece's place, y down) -------------------

def arc(cx, cy, rx, ry, a0, a1, steps=6):
    """Points on an elliptic arc from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def ellipse(rx, ry, turn=0.0, cx=0.0, cy=0.0, steps=24):
    pts = arc(0, 0, rx, ry, 0, 360, steps)[:-1]
    t = math.radians(turn)
    return [(cx + x * math.cos(t) - y * math.sin(t), cy + x * math.sin(t) + y * math.cos(t))
            for x, y in pts]


def mirror(points):
    return [(-x, y) for x, y in reversed(points)]


def turned(points, degrees):
    t = math.radians(degrees)
    return [(x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t))
            for x, y in points]


def scaled(points, sx, sy=None):
    sy = sx if sy is None else sy
    return [(x * sx, y * sy) for x, y in points]


def symmetric(right_half):
    """A left-right symmetric outline from its right half, listed from the bottom middle up to
    the top middle."""
    return right_half + mirror(right_half)[1:-1] if right_half else []


# ---- the sketches ------------------------------------------------------------------------------

def bear(piece):
    if piece == 0:  # front: round head with two ears over a plump body
        half = (arc(0, 30, 66, 52, 90, -10, 5) + [(60, 10)] + arc(0, -32, 54, 50, 20, -10, 2) +
                arc(42, -68, 19, 19, 60, -170, 6) + arc(0, -32, 54, 50, -75, -90, 1))
        return symmetric(half)
    if piece == 1:  # back: a wide rounded piece
        return ellipse(60, 48, steps=20)
    if piece == 3:  # ear
        return arc(0, 6, 36, 30, 0, 180, 8) + arc(0, 6, 36, 34, 180, 360, 8)[1:-1]
    if piece == 4:  # foot sole
        return ellipse(32, 40, turn=10, steps=16)
    if piece == 5:  # arm
        return turned(arc(0, 30, 28, 28, 0, 180, 6) + arc(0, -30, 26, 26, 180, 360, 6), 8)
    raise ValueError


def chicken(piece):
    if piece == 0:  # foot
        return ellipse(40, 34, turn=-10, steps=16)
    if piece == 1:  # body: round belly, head up front, tail raised behind
        return ([(-10, 80), (40, 72), (80, 45), (96, 10)] + arc(58, -40, 42, 40, 20, -160, 7) +
                [(10, -22), (-40, -20), (-80, -40), (-104, -70), (-110, -40), (-100, 0),
                 (-80, 45), (-50, 72)])
    if piece == 2:  # wing
        return [(10, 44), (50, 30), (64, 0), (52, -30), (10, -42), (-40, -36), (-66, -14),
                (-60, 14), (-36, 36)]
    if piece == 3:  # comb: three bumps on a base, one point on every peak and dip
        return [(0, 26), (36, 22), (44, 0), (32, -24), (16, -8), (0, -32), (-16, -8), (-32, -24),
                (-44, 0), (-36, 22)]
    raise ValueError


def elephant(piece):
    if piece == 0:  # body with the head raised and the trunk curling down in front
        return ([(40, 76), (80, 66), (104, 30), (100, -10), (70, -40)] +
                arc(-18, -48, 72, 54, -10, -180, 6) +
                [(-96, -20), (-104, 20), (-108, 58), (-90, 70), (-78, 40), (-70, 8), (-46, 30),
                 (-20, 66)])
    if piece == 1:  # belly
        return ellipse(72, 50, steps=20)
    if piece == 2:  # ear, round at the back
        return [(0, 40), (30, 30), (44, 0), (34, -34), (0, -48), (-36, -38), (-48, -4), (-36, 26)]
    if piece == 3:  # the other ear, a little narrower to stay inside the cutting area
        return [(x * 0.85 - 6, y) for x, y in mirror(elephant(2))]
    if piece in (4, 5):  # foot
        return ellipse(32, 26, steps=16)
    raise ValueError


def frog(piece):
    if piece == 0:  # wide head with two eye bumps, narrowing to the body
        half = ([(0, 76), (46, 72), (66, 50), (86, 20), (102, -8)] +
                arc(54, -58, 28, 26, 10, -180, 6) + [(0, -44)])
        return symmetric(half)
    if piece == 1:  # belly
        return ellipse(64, 40, steps=16)
    if piece == 2:  # folded hind leg
        return [(14, 40), (46, 30), (54, 4), (40, -26), (0, -40), (-40, -30), (-56, -4), (-46, 22),
                (-20, 24), (-4, 34)]
    if piece == 3:
        return [(x - 6, y) for x, y in mirror(frog(2))]
    if piece == 4:  # front leg with a round foot
        return [(6, 36), (34, 26), (36, 0), (20, -30), (-4, -38), (-26, -26), (-36, 0), (-26, 28)]
    if piece == 5:
        return mirror(frog(4))
    raise ValueError


def giraffe(piece):
    if piece == 0:  # body with the long neck rising at the front
        return ([(10, 84), (50, 80), (78, 60), (84, 30), (70, 8), (30, 0), (-20, -6), (-28, -40),
                 (-34, -90)] + arc(-50, -108, 18, 18, 0, -180, 4) +
                [(-70, -80), (-72, -20), (-80, 30), (-70, 66), (-36, 82)])
    if piece == 1:  # head with two horns
        return ([(0, 54), (40, 46), (64, 14), (60, -20), (44, -40), (30, -62), (18, -44), (0, -40),
                 (-18, -44), (-30, -62), (-44, -40), (-60, -20), (-64, 14), (-40, 46)])
    if 2 <= piece <= 5:  # legs with a hoof
        return ([(0, 52), (28, 50), (30, 30), (24, 10), (24, -30)] +
                arc(0, -34, 24, 18, 0, -180, 3)[1:] + [(-24, 10), (-30, 30), (-28, 50)])
    raise ValueError


def hare(piece):
    if piece == 0:  # body, head and two long ears
        half = ([(0, 110), (46, 104), (68, 76), (66, 36), (46, 12), (50, -12), (46, -40),
                 (34, -52), (40, -76)] + arc(33, -102, 14, 12, 10, -180, 4) +
                [(18, -80), (12, -58), (0, -56)])
        return symmetric(half)
    if piece == 1:  # bottom
        return ellipse(68, 40, steps=16)
    if piece in (2, 3):  # arm: the two are alike, so either fits either outline
        return ellipse(32, 42, steps=14)
    if piece in (4, 5):  # foot
        return ellipse(38, 30, steps=14)
    raise ValueError


def parrot(piece):
    if piece == 0:  # head with a hooked beak in front
        return ([(0, 44), (40, 40), (66, 24), (86, 32), (84, 8), (70, -8)] +
                arc(0, 0, 62, 42, -20, -180, 5) + [(-62, 20), (-40, 40)])
    if piece == 1:  # body, the larger piece
        return [(0, 100), (38, 90), (70, 50), (80, 0), (70, -52), (40, -92), (0, -100),
                (-40, -92), (-70, -52), (-80, 0), (-70, 50), (-38, 90)]
    if piece == 2:  # wing
        return [(0, 56), (34, 24), (42, -14), (24, -50), (-10, -54), (-38, -30), (-40, 10),
                (-22, 40)]
    if piece == 3:  # tail of three long feathers
        return ([(0, 104), (12, 90), (26, 68), (38, 82), (46, 66), (44, 20), (30, -40),
                 (0, -60), (-30, -40), (-44, 20), (-46, 66), (-38, 82), (-26, 68), (-12, 90)])
    raise ValueError


def penguin(piece):
    if piece == 0:  # back: an egg, narrower at the head
        return [(0, 78), (46, 70), (74, 36), (80, -4), (64, -46), (30, -72), (0, -76), (-30, -72),
                (-64, -46), (-80, -4), (-74, 36), (-46, 70)]
    if piece == 1:  # head and bill
        return [(0, 58), (36, 50), (50, 18), (48, -16), (30, -44), (0, -52), (-30, -44),
                (-48, -16), (-50, 18), (-36, 50)]
    if piece == 3:  # the second flipper, the first one turned over
        row = GIVEN[(7, 2)]
        cx = sum(p[0] for p in row) / len(row)
        cy = sum(p[1] for p in row) / len(row)
        return mirror([(x - cx, y - cy) for x, y in row])
    if piece == 4:  # white belly
        return ellipse(60, 90, steps=22)
    if piece == 5:  # white face, heart-shaped
        return ([(0, 54), (34, 36), (56, 6), (56, -24)] + arc(28, -26, 28, 26, 0, -180, 4)[1:-1] +
                [(0, -16)] + arc(-28, -26, 28, 26, 0, -180, 4)[1:-1] + [(-56, -24), (-56, 6),
                                                                        (-34, 36)])
    raise ValueError


def pig(piece):
    if piece == 0:  # round body on four short legs, seen from the side
        legs = []
        for x in (84, 38, -38, -84):
            legs += [(x + 16, 62), (x + 15, 84), (x - 15, 84), (x - 16, 62)]
        bottom = [(100, 56)] + legs + [(-100, 56)]
        return bottom + arc(0, 0, 118, 72, 160, 380, 12)[1:-1]
    if piece == 1:  # head: a round face with two pointed ears
        half = ([(0, 66), (44, 62), (80, 40), (92, 4), (84, -30), (74, -44), (76, -64), (54, -58),
                 (30, -60), (0, -62)])
        return symmetric(half)
    if piece in (2, 3):  # ear
        return [(0, 34), (30, 24), (38, -4), (26, -30), (0, -36), (-26, -30), (-38, -4), (-30, 24)]
    if piece == 5:  # foot
        return ellipse(36, 36, steps=16)
    raise ValueError


SKETCHES = [bear, chicken, elephant, frog, giraffe, hare, parrot, penguin, pig]


# ---- the curve the game builds ---------------------------------------------------------------

def catmull(points, samples=8):
    """The closed uniform Catmull-Rom curve through `points`, `samples` per segment."""
    n = len(points)
    out = []
    for s in range(n):
        p0, p1, p2, p3 = (points[(s - 1) % n], points[s], points[(s + 1) % n],
                          points[(s + 2) % n])
        for i in range(samples):
            u = i / samples
            u2, u3 = u * u, u * u * u

            def blend(a, b, c, d):
                return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 +
                              (-a + 3 * b - 3 * c + d) * u3)
            out.append((blend(p0[0], p1[0], p2[0], p3[0]), blend(p0[1], p1[1], p2[1], p3[1])))
    return out


def signed_area(points):
    return 0.5 * sum(points[i][0] * points[(i + 1) % len(points)][1] -
                     points[(i + 1) % len(points)][0] * points[i][1]
                     for i in range(len(points)))


def length(points):
    return sum(math.dist(points[i], points[(i + 1) % len(points)]) for i in range(len(points)))


def resample(keys, count):
    """`count` points along the smooth curve through `keys`: counterclockwise on the screen,
    starting at the lowest point, closer together where the curve bends."""
    dense = catmull(keys, 24)
    if signed_area(dense) > 0:  # clockwise as seen: turn it round
        dense = dense[::-1]
    n = len(dense)
    low = max(range(n), key=lambda i: (dense[i][1], -abs(dense[i][0])))
    dense = dense[low:] + dense[:low]
    # Weight of each step: its length, more in bends (turn per unit length).
    weights = []
    for i in range(n):
        a, b, c = dense[i - 1], dense[i], dense[(i + 1) % n]
        h1 = math.atan2(b[1] - a[1], b[0] - a[0])
        h2 = math.atan2(c[1] - b[1], c[0] - b[0])
        turn = abs((h2 - h1 + math.pi) % (2 * math.pi) - math.pi)
        step = math.dist(b, c)
        weights.append(step + 6 * turn)
    total = sum(weights)
    out, acc, i = [], 0.0, 0
    for k in range(count):
        target = total * k / count
        while acc + weights[i] < target:
            acc += weights[i]
            i += 1
        out.append(dense[i])
    return out


def twin_of(toy, piece):
    """An earlier piece of the toy drawn from the same sketch, or None."""
    if (toy, piece) in GIVEN:
        return None
    keys = SKETCHES[toy](piece)
    for other in range(piece):
        if (toy, other) not in GIVEN and SKETCHES[toy](other) == keys:
            return other
    return None


def curve_gap(a, b):
    """How far apart two closed curves through point lists get (the furthest sample of either
    from the other)."""
    ca, cb = catmull(a, 16), catmull(b, 16)

    def furthest(p, q):
        return max(min(math.dist(x, y) for y in q) for x in p)
    return max(furthest(ca, cb), furthest(cb, ca))


def twin_contour(toy, piece, twin):
    """A piece cut from the same sketch as an earlier one: the earlier row moved to this piece's
    place, so the two look exactly alike. A longer row gets its extra points on the earlier
    row's curve, each where it changes that curve least."""
    dx = OFFSETS[toy][piece][0] - OFFSETS[toy][twin][0]
    dy = OFFSETS[toy][piece][1] - OFFSETS[toy][twin][1]
    base = [(x + dx, y + dy) for x, y in contour(toy, twin)]
    row = list(base)
    while len(row) < COUNTS[toy][piece]:
        halves = catmull(row, 2)
        best = None
        for seg in range(len(row)):
            mid = tuple(int(round(v)) for v in halves[2 * seg + 1])
            trial = row[:seg + 1] + [mid] + row[seg + 1:]
            gap = curve_gap(trial, base)
            if best is None or gap < best[0]:
                best = (gap, trial)
        row = best[1]
    return row[:COUNTS[toy][piece]] if len(row) > COUNTS[toy][piece] else row


def contour(toy, piece):
    if (toy, piece) in GIVEN:
        return GIVEN[(toy, piece)]
    twin = twin_of(toy, piece)
    if twin is not None and COUNTS[toy][piece] >= COUNTS[toy][twin]:
        return twin_contour(toy, piece, twin)
    keys = SKETCHES[toy](piece)
    ox = FABRIC_CENTRE[0] + OFFSETS[toy][piece][0]
    oy = FABRIC_CENTRE[1] + OFFSETS[toy][piece][1]
    keys = [(x + ox, y + oy) for x, y in keys]
    if len(keys) == COUNTS[toy][piece]:
        # Drawn point for point: only turned to run counterclockwise from the lowest point.
        if signed_area(keys) > 0:
            keys = keys[::-1]
        low = max(range(len(keys)), key=lambda i: keys[i][1])
        pts = keys[low:] + keys[:low]
    else:
        pts = resample(keys, COUNTS[toy][piece])
    return [(int(round(x)), int(round(y))) for x, y in pts]


# ---- checks ------------------------------------------------------------------------------------

def inside(point, polygon):
    x, y = point
    hit = False
    for i in range(len(polygon)):
        (x1, y1), (x2, y2) = polygon[i], polygon[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def check(table):
    problems = []
    for toy, rows in enumerate(table):
        curves = [catmull(row, 8) for row in rows]
        for piece, (row, curve) in enumerate(zip(rows, curves)):
            where = f"{NAMES[toy]} {piece}"
            if len(row) != COUNTS[toy][piece]:
                problems.append(f"{where}: {len(row)} points")
            if signed_area(row) >= 0:
                problems.append(f"{where}: not counterclockwise")
            if min(math.dist(row[i], row[i - 1]) for i in range(len(row))) < 5:
                problems.append(f"{where}: points bunch up (a kink in the curve)")
            if max(p[1] for p in row) - row[0][1] > 24:
                problems.append(f"{where}: starts too high")
            xs, ys = [p[0] for p in curve], [p[1] for p in curve]
            if min(xs) < AREA[0] or max(xs) > AREA[2] or min(ys) < AREA[1] or max(ys) > AREA[3]:
                problems.append(f"{where}: leaves the area ({min(xs):.0f}-{max(xs):.0f}, "
                                f"{min(ys):.0f}-{max(ys):.0f})")
            print(f"# {where}: length {length(curve):.0f}", file=sys.stderr)
        for a in range(len(rows)):
            for b in range(a + 1, len(rows)):
                gap = min(math.dist(p, q) for p in curves[a] for q in curves[b])
                if gap < MIN_GAP or inside(curves[a][0], curves[b]) or inside(curves[b][0],
                                                                              curves[a]):
                    problems.append(f"{NAMES[toy]} {a} and {b}: gap {gap:.1f}")
    return problems


HEADER = """\
// The cutting lines of the stuffed toys' pattern pieces, in screen units as they lie on the
// fabric. Written by tools/contour_sketch.py, which also checks them; edit the sketches there.
#include "game/workshop/stuffed/cut_contour_table.h"

namespace wk::game {

namespace {
"""

FOOTER = """\
}  // namespace

std::span<const Vec2> cut_contour(int toy, int piece) {
  if (toy < 0 || toy >= stuffed_toy_count || piece < 0 || piece >= max_pattern_pieces) return {};
  return contours[static_cast<size_t>(toy)][static_cast<size_t>(piece)];
}

}  // namespace wk::game
"""


def emit(table):
    out = [HEADER]
    for toy, rows in enumerate(table):
        for piece, row in enumerate(rows):
            out.append(f"constexpr std::array<Vec2, {len(row)}> {NAMES[toy]}_{piece}{{{{")
            line = "   "
            for x, y in row:
                item = f" {{{x}, {y}}},"
                if len(line) + len(item) > 99:
                    out.append(line)
                    line = "   "
                line += item
            out.append(line.rstrip(","))
            out.append("}};")
        out.append("")
    out.append("// By toy and piece; a toy with four pieces leaves the last two empty.")
    out.append("constexpr std::array<std::array<std::span<const Vec2>, max_pattern_pieces>, "
               "stuffed_toy_count>")
    out.append("    contours{{")
    for toy, rows in enumerate(table):
        names = ", ".join(f"{NAMES[toy]}_{p}" for p in range(len(rows)))
        if len(rows) < 6:
            names += ", {}" * (6 - len(rows))
        out.append(f"        {{{names}}},")
    out.append("    }};")
    out.append(FOOTER)
    return "\n".join(out)


def main():
    table = [[contour(toy, piece) for piece in range(len(COUNTS[toy]))] for toy in range(9)]
    problems = check(table)
    for p in problems:
        print("problem:", p, file=sys.stderr)
    print(emit(table))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
