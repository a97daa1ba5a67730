"""Levels that are true equations with something unknown in them."""

import itertools

from .formula import fill, result, try_result, worked
from .layouts import ROW_PICTURES
from .puzzle import LARGEST_ANSWER, Puzzle

ROW_RESULTS = "pqr"
LETTER_VALUES = range(31)
DIGITS = range(10)


class Letters:
    """Rows of which the last is asked for, and in which A, B and C stand for the given numbers.

    The `steps` lead to the letters, and may use p, q and r for the results of the rows. The first is the hint.
    """

    def __init__(self, rows, steps, candidates=LETTER_VALUES, **letters):
        *self.rows, self.asked = rows.split("; ")
        self.steps = steps.split("; ")
        self.candidates = candidates
        self.letters = letters

    def make(self, _rng, _known_formulas):
        results = [result(row, self.letters) for row in self.rows]
        answer = result(self.asked, self.letters)
        if self._answers(results) != {answer}:
            raise ValueError("other numbers fit the rows too")

        values = self.letters | dict(zip(ROW_RESULTS, results))
        entries = [f"{row} = {outcome}" for row, outcome in zip(self.rows, results)]
        hint, solution = _explain(self.steps, values)
        solution.append(worked(self.asked, values))
        return Puzzle(ROW_PICTURES[len(entries) + 1], [*entries, f"{self.asked} = ?"], hint, solution, answer)

    def _answers(self, results):
        guesses = itertools.product(self.candidates, repeat=len(self.letters))
        return {
            try_result(self.asked, letters)
            for letters in (dict(zip(self.letters, guess)) for guess in guesses)
            if all(try_result(row, letters) == outcome for row, outcome in zip(self.rows, results))
        }


class Gap:
    """One equation with the "?" in its left side. The `steps` are as for `Letters`."""

    def __init__(self, left, answer, steps):
        self.left = left
        self.answer = answer
        self.steps = steps.split("; ")

    def make(self, _rng, _known_formulas):
        right = result(self.left, {"?": self.answer})
        if sum(try_result(self.left, {"?": guess}) == right for guess in range(LARGEST_ANSWER + 1)) > 1:
            raise ValueError("another number fits the gap too")
        hint, solution = _explain(self.steps, {"?": self.answer, "p": right})
        return Puzzle(ROW_PICTURES[1], [f"{self.left} = {right}"], hint, solution, self.answer)


def _explain(steps, values):
    """The hint and the solution. A step keeps the unknowns on its left, and is worked out on its right."""
    sides = [step.split(" = ") for step in steps]
    for left, right in sides:
        if result(left, values) != result(right, values):
            raise ValueError(f"{left} is not {right}")
    hint = [f"{left} = {fill(right, values)}" for left, right in sides[:1]]
    return hint, [f"{left} = {worked(right, values)}" for left, right in sides]
