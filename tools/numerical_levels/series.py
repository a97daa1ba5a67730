"""Series: a run of numbers, along a row, round a figure or through a table, that ends in the "?"."""

from .sequences import Path, Series, Written

SIX, SEVEN, EIGHT, TEN = Written(6), Written(7), Written(8, rows=2), Written(10, rows=2)
OCTAGON = Path("Octagon", tuple(range(8)))
HEXAGON = Path("Hexagon", tuple(range(7)))
TABLE = Path("ThreeRowsThreeColumns", tuple(range(9)))
SNAKE = Path("ThreeRowsThreeColumns", (0, 1, 2, 5, 4, 3, 6, 7, 8))
SPIRAL = Path("ThreeRowsThreeColumns", (0, 1, 2, 5, 8, 7, 6, 3, 4))
LONG_TABLE = Path("FourRowsThreeColumns", tuple(range(12)))

PRIMES = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29)
DOUBLINGS = (1, 2, 4, 8, 16, 32, 64, 128)
FIBONACCI = (1, 1, 2, 3, 5, 8, 13, 21, 34)

LEVELS = {
    "Easy": [
        Series(SIX, [2], "a + 3"),
        Series(SIX, [50], "a − 6"),
        Series(SIX, [3], "a × 2"),
        Series(OCTAGON, [1], "a + n"),
        Series(SIX, [640], "a / 2"),
        Series(EIGHT, [4], "a + 5; a − 2"),
        Series(HEXAGON, [], "n × n"),
        Series(SEVEN, [60], "a − n"),
        Series(SIX, [2], "a × 3"),
        Series(TABLE, [3], "a + n", range(2, 40, 2)),
        Series(EIGHT, [1, 20], "b + 2; b − 3"),
        Series(OCTAGON, [1, 2], "b + a"),
        Series(SIX, [2], "a × 2 + [1]"),
        Series(TABLE, [100], "a − n", range(1, 40, 2)),
        Series(EIGHT, [1], "a × 2; a + 3"),
    ],
    "Medium": [
        Series(HEXAGON, [5], "a + n", DOUBLINGS),
        Series(SIX, [4], "a × 2 − [3]"),
        Series(OCTAGON, [], "n × [{n + 1}]"),
        Series(TEN, [3, 50], "b × 2; b − 7"),
        Series(SIX, [], "n × n × [n]"),
        Series(SNAKE, [7], "a + n", range(3, 40, 3)),
        Series(SEVEN, [1], "a × n"),
        Series(LONG_TABLE, [5], "a × 2; a + 4; a − 7"),
        Series(OCTAGON, [], "n² + [1]"),
        Series(EIGHT, [3], "a × 3; a − 4"),
        Series(SIX, [1], "a × 3 + [1]"),
        Series(SPIRAL, [4, 3], "b + a"),
        Series(HEXAGON, [2], "a + n × [n]"),
        Series(TEN, [20], "a + n; a − n", range(2, 20)),
        Series(SEVEN, [1, 2], "b × a"),
    ],
    "Hard": [
        Series(TABLE, [1, 1, 2], "c + b + [a]"),
        Series(SEVEN, [1], "a × 2 + [n]"),
        Series(OCTAGON, [4], "a + n", PRIMES),
        Series(EIGHT, [15], "a + [{added(a)}]"),
        Series(SIX, [382], "a / 2 − [1]"),
        Series(LONG_TABLE, [2, 40, 1], "c + 5; c − 4; c × 3"),
        Series(OCTAGON, [2, 3], "b + a + [1]"),
        Series(HEXAGON, [], "n × [n]", PRIMES),
        Series(EIGHT, [2], "a + n; a × n"),
        Series(SEVEN, [], "n³ − [n]"),
        Series(SPIRAL, [10], "a + n", FIBONACCI),
        Series(SEVEN, [1, 3], "b × 2 + [a]"),
        Series(SIX, [2], "a × 3 − [n]"),
        Series(TEN, [48], "a / 2; a × 3; a + 4"),
        Series(HEXAGON, [], "2{exponent(n)} + [n]"),
    ],
    "Expert": [
        Series(SEVEN, [1], "a × n + [n]"),
        Series(OCTAGON, [1, 2], "[b] + a × 2"),
        Series(SEVEN, [], "n² − [n]", PRIMES),
        Series(SIX, [3], "a + n × n × [n]"),
        Series(EIGHT, [13], "a + [{multiplied(a)}]"),
        Series(SNAKE, [], "n² × [{n + 1}]"),
        Series(SEVEN, [2, 3], "b × a − [b]"),
        Series(TEN, [3], "a × 2 + [1]; a × 2 − [3]"),
        Series(HEXAGON, [1, 3], "a × 3 − [b]"),
        Series(SIX, [], "3{exponent(n)} − [2{exponent(n)}]"),
        Series(SPIRAL, [5], "a × 2 − [n]"),
        Series(SEVEN, [13], "a + [{mirror(a)}]"),
        Series(SIX, [1, 2], "b² + [a]"),
        Series(LONG_TABLE, [2, 1, 3], "c + [b]"),
        Series(SEVEN, [1, 2], "(b + a) × [n]"),
    ],
}
