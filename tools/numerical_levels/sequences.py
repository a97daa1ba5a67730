"""Levels that ask for the next term of a series."""

import itertools
from dataclasses import dataclass

from .formula import result, veiled, worked
from .layouts import ROW_PICTURES
from .puzzle import Puzzle
from .rivals import series_answers

SOLUTION_LINES = 5


@dataclass
class Path:
    """The slots of a picture, in the order in which the series runs through them."""

    picture: str
    slots: tuple[int, ...]

    def entries(self, terms):
        return [term for _, term in sorted(zip(self.slots, terms))]


class Written(Path):
    """Terms with commas between them, on one row or spread over several."""

    def __init__(self, length, rows=1):
        super().__init__(ROW_PICTURES[rows], tuple(range(length)))
        self.per_row = length // rows

    def entries(self, terms):
        rows = [", ".join(terms[start : start + self.per_row]) for start in range(0, len(terms), self.per_row)]
        return [row + "," for row in rows[:-1]] + rows[-1:]


class Series:
    """The terms after `start` come from the `steps`, which take turns.

    In a step, a is the last term, b the one before it and c the one before that, and n is the next of `counter`.
    """

    def __init__(self, path, start, steps, counter=range(1, 20)):
        self.path = path
        self.start = start
        self.steps = steps.split("; ")
        self.counter = counter

    def make(self, _rng, _known_formulas):
        terms = list(self.start)
        uses = []
        for step, n in zip(itertools.cycle(self.steps), self.counter[: len(self.path.slots) - len(terms)]):
            uses.append((step, dict(zip("abc", reversed(terms)), n=n)))
            terms.append(result(*uses[-1]))

        *shown, answer = terms
        if others := series_answers(shown) - {answer}:
            raise ValueError(f"{shown} may also go on with {min(others)}")
        return Puzzle(
            self.path.picture,
            self.path.entries([*map(str, shown), "?"]),
            [veiled(*use) for use in uses[: max(2, len(self.steps))]],
            [worked(*use) for use in uses[-SOLUTION_LINES:]],
            answer,
        )
