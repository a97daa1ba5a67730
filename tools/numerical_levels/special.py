"""Special Puzzles: numbers that must be read in another way, by their digits, their shape or the clock."""

import math

from . import layouts as at
from .equations import DIGITS, Letters
from .figures import SMALL, Figure, between


def numbers_of(digits, length):
    """The numbers that are written with that many different ones of these digits."""
    texts = map(str, range(10 ** (length - 1), 10**length))
    return [int(text) for text in texts if len(set(text) & set(digits)) == length]


TWO, THREE, FOUR = (numbers_of("123456789", length) for length in (2, 3, 4))
TWO_LOW = numbers_of("123456", 2)
TURNABLE = [16, 18, 61, 68, 86, 89, 98, 106, 168, 186, 196, 608, 619, 806, 861, 908]
LOOPY = [8869, 6213, 9163, 8193, 7756, 6855, 9881, 2868, 6698, 1839]
BINARY = [int(f"{number:b}") for number in between(9, 15)]
HOURS = between(5, 11)
PRODUCTS = [12, 14, 15, 18, 20, 21, 22, 28, 30, 33, 35, 42, 45]


def shares_a_factor(a, b):
    return 1 < math.gcd(a, b) < min(a, b)


LEVELS = {
    "Easy": [
        Figure(at.ARROWS, "{mirror(a)}", TWO, hint=["AB → B…"]),
        Figure(at.ARROWS, "a1 + [a2]", TWO),
        Figure(at.Sums("a + b"), "b | [a]"),
        Figure(at.OCTAGON_ACROSS, "a1 × [a2]", TWO),
        Figure(at.ARROWS, "a | [a × a]"),
        Figure(at.ARROWS, "a1 + a2 + [a3]", THREE),
        Figure(at.Sums("a + b"), "a − b | [a + b]"),
        Figure(at.OCTAGON_ACROSS, "a1 − [a2]", TWO),
        Figure(at.ARROWS, "{rising(a)}", FOUR, hint=["1 < 2 < 3 < …"]),
        Figure(at.TRIANGLES, "a1 + a2 + [b1 + b2]", TWO),
        Figure(at.Sums("a + b"), "a + b − [12]", HOURS, hint=["11 → 12 → 1 → 2"]),
        Figure(at.ARROWS, "a1 + 1 | [a2 + 1]", TWO_LOW),
        Letters("AA + A; A × A", "A × 12 = p; A = p / 12", DIGITS, A=7),
        Figure(at.ARROWS, "{upside_down(a)}", TURNABLE, hint=["180°"]),
        Figure(at.CIRCLE, "a × b | [a]"),
    ],
    "Medium": [
        Figure(at.ARROWS, "a1 × a2 × [a3]", numbers_of("123456", 3)),
        Figure(at.Sums("a + b"), "a × b | [a + b]"),
        Figure(at.OCTAGON_ACROSS, "a + [{mirror(a)}]", TWO_LOW),
        Figure(at.MIDDLES_4X3, "a1 | [b2]", TWO),
        Figure(at.ARROWS, "{counted_down(a, '+')}", between(2, 7)),
        Figure(at.Sums("a + b"), "(a1 + a2) × [(b1 + b2)]", TWO_LOW),
        Letters("AB − B; A + B; BA − A", "A × 10 = p; A = p / 10; B = q − A", DIGITS, A=4, B=9),
        Figure(at.ARROWS, "a1 × a2 + [a3]", THREE),
        Figure(at.CIRCLE, "a1 × a2 + [b]", TWO, SMALL),
        Figure(at.Sums("a + b"), "a² | [b²]"),
        Figure(at.OCTAGON_ACROSS, "a + [a1 + a2]", TWO),
        Figure(at.ARROWS, "{counted_down(a, '×')}", between(3, 7)),
        Figure(at.TRIANGLES_INSIDE, "a + b | [c]"),
        Figure(at.ARROWS, "{a // 100} + [{a % 100}]", FOUR),
        Figure(at.ROWS_4X3, "{mirror(a)} + [b]", TWO, SMALL),
    ],
    "Hard": [
        Figure(at.ARROWS, "a1² + [a2²]", TWO),
        Figure(at.Sums("a + b"), "a + b | [a − b] | [b]"),
        Figure(at.CIRCLE, "a − [{a // b}] × b", between(20, 60), between(5, 9)),
        Figure(at.ARROWS, "{loops(a)}", LOOPY, hint=["7 → 0", "6 → 1", "8 → …"]),
        Figure(at.TRIANGLES, "a1 × a2 + [b1 × b2]", TWO_LOW),
        Letters("AB + BA; A − B; A × B", "A + B = p / 11; A = (p / 11 + q) / 2; B = A − q", DIGITS, A=8, B=5),
        Figure(at.OCTAGON_ACROSS, "a − [{mirror(a)}]", TWO),
        Figure(at.ARROWS, "a1 + a2 | [a3 + a4]", FOUR),
        Figure(at.STAR, "(a1 + a2) × [b]", TWO, between(3, 7)),
        Figure(at.ARROWS, "a1 × 8 + a2 × 4 + [a3 × 2 + a4]", BINARY, hint=["1 → 1", "10 → 2", "100 → 4"]),
        Figure(at.Sums("a + b"), "a1 + b1 | [a2 × b2]", TWO_LOW),
        Figure(at.OCTAGON_ACROSS, "a1{exponent(a % 10)}", [23, 24, 25, 32, 34, 43, 52, 53, 62, 72, 92]),
        Figure(at.SQUARES_INSIDE, "a + d | [b + c]", between(1, 6)),
        Figure(at.MIDDLES_4X3, "a1 + b2 | [a2 + b1]", TWO_LOW),
        Figure(at.ARROWS, "(a1 + a2 + a3)[²]", THREE),
    ],
    "Expert": [
        Figure(at.Sums("a + b + c"), "a × b | [a × c]", between(3, 9)),
        Figure(at.ARROWS, "{prime_factors(a)}", PRODUCTS),
        Figure(at.CIRCLE, "a1 × b2 + [a2 × b1]", TWO_LOW),
        Figure(at.ARROWS, "{falling(a)} − [{rising(a)}]", THREE),
        Letters("AB − BA; A + B; AB × B", "A − B = p / 9; A = (q + p / 9) / 2; B = q − A", DIGITS, A=9, B=4),
        Figure(at.OCTAGON_ACROSS, "a1 × a2 + [a]", TWO_LOW),
        Figure(at.MIDDLES_4X3, "a × b / [{gcd(a, b)}]", between(4, 20), where=shares_a_factor),
        Figure(at.ARROWS, "a1 × a4 − [a2 × a3]", FOUR),
        Figure(at.Sums("a + b"), "a² − b² | [a − b]"),
        Figure(at.TRIANGLES_INSIDE, "{mirror(a)} + {mirror(b)} − [c]", TWO_LOW, TWO_LOW, SMALL),
        Figure(at.ARROWS, "a1³ + [a2³]", TWO_LOW),
        Figure(at.ROWS_4X4, "a1 × a2 + b1 × b2 − [c]", TWO, TWO, SMALL),
        Letters(
            "ABC + CBA; A − C; A + C; A × B × C",
            "B × 20 = p − r × 101; B = (p − r × 101) / 20; A = (r + q) / 2; C = r − A",
            DIGITS, A=7, B=4, C=2,
        ),
        Figure(at.ARROWS, "a × [{mirror(a)}]", TWO_LOW),
        Figure(at.Sums("a + b + c"), "a × b | [b × c − a]", between(3, 9)),
    ],
}
