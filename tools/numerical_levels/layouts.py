"""Where the numbers of a rule stand in the game's pictures. Slots are numbered as the pictures fill them."""

from dataclasses import dataclass

from .formula import INPUTS, fill

ROW_PICTURES = {
    1: "OneRowHorizontalEquation",
    2: "TwoRowsHorizontalEquations",
    3: "ThreeRowsHorizontalEquations",
    4: "FourRowsHorizontalEquations",
}


@dataclass
class Layout:
    """`groups` are the slots of each use of the rule: its inputs in order, then its result."""

    picture: str
    groups: list[tuple[int, ...]]
    is_round: bool = False
    largest: int = 999

    def entries(self, slots):
        return [str(slots[slot]) for slot in range(len(slots))]


class Sums(Layout):
    """Rows that each read like `left`, an equals sign and the result."""

    def __init__(self, left, rows=4):
        width = sum(letter in left for letter in INPUTS) + 1
        super().__init__(ROW_PICTURES[rows], _repeated(range(width), rows), largest=9999)
        self.left = left

    def entries(self, slots):
        rows = [[slots[slot] for slot in group] for group in self.groups]
        return [f"{fill(self.left, dict(zip(INPUTS, inputs)))} = {result}" for *inputs, result in rows]


def _repeated(group, times):
    return [tuple(slot + len(group) * turn for slot in group) for turn in range(times)]


def _columns(rows, columns):
    return [tuple(range(column, rows * columns, columns)) for column in range(columns)]


OCTAGON_ACROSS = Layout("Octagon", [(i, i + 4) for i in range(4)], is_round=True)
OCTAGON_BETWEEN = Layout("Octagon", [(i, (i + 2) % 8, i + 1) for i in range(0, 8, 2)], is_round=True)
# In the hexagon and the star, the last input is the centre.
HEXAGON_ACROSS = Layout("Hexagon", [(i, 6, i + 3) for i in range(3)], is_round=True)
HEXAGON_BETWEEN = Layout("Hexagon", [(i, (i + 2) % 6, 6, i + 1) for i in range(0, 6, 2)], is_round=True)
STAR = Layout("FourLinesIntersection", [(i, 8, i + 4) for i in range(4)], is_round=True)
CIRCLE = Layout("Circle", [(2 * i, 2 * i + 1, 8 + i) for i in range(4)], is_round=True)

TRIANGLES = Layout("ThreeTriangles", _repeated((2, 1, 0), 3))
TRIANGLES_INSIDE = Layout("ThreeTrianglesNumbersInside", _repeated((2, 1, 0, 3), 3))  # left, right, top
SQUARES = Layout("ThreeSquares", _repeated((0, 1, 3, 2), 3))  # the corners in reading order
SQUARES_INSIDE = Layout("ThreeSquaresNumbersInside", _repeated((0, 1, 3, 2, 4), 3))

ROWS_3X3 = Layout("ThreeRowsThreeColumns", _repeated((0, 1, 2), 3))
COLUMNS_3X3 = Layout("ThreeRowsThreeColumns", _columns(3, 3))
ROWS_4X3 = Layout("FourRowsThreeColumns", _repeated((0, 1, 2), 4), largest=9999)
MIDDLES_4X3 = Layout("FourRowsThreeColumns", _repeated((0, 2, 1), 4), largest=9999)
COLUMNS_4X3 = Layout("FourRowsThreeColumns", _columns(4, 3))
ROWS_4X4 = Layout("FourRowsFourColumns", _repeated((0, 1, 2, 3), 4))
COLUMNS_4X4 = Layout("FourRowsFourColumns", _columns(4, 4))
ARROWS = Layout("FourRowsThreeColumnsMiddleArrow", _repeated((0, 1), 4), largest=9999)
