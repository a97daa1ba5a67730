#!/usr/bin/env python3
"""Makes the matchstick levels in assets/levels/Sticks.json, the same ones on every run.

A level is found backwards: a true equation is spoilt by moving matches, and the result is kept if it cannot be
mended in fewer moves, has few solutions, and asks for a trick that no earlier level has asked for.
"""

import json
import random
import re
from collections import namedtuple
from itertools import accumulate, cycle, islice
from pathlib import Path

SEED = 1
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "levels" / "Sticks.json"

# Where a character has its matches: top, upper right, upper left, middle, lower right, lower left, bottom.
DIGITS = {
    "0": 0b1110111, "1": 0b0100100, "2": 0b1101011, "3": 0b1101101, "4": 0b0111100,
    "5": 0b1011101, "6": 0b1011111, "7": 0b1100100, "8": 0b1111111, "9": 0b1111101,
}
SIGNS = {"+": 0b11, "-": 0b10}
EQUALS = {"=": 0b11}

# What each character can become, as (character, matches put down, matches taken away).
CHANGES = {
    old: [(new, (family[new] & ~family[old]).bit_count(), (family[old] & ~family[new]).bit_count()) for new in family]
    for family in (DIGITS, SIGNS, EQUALS)
    for old in family
}

# A run of levels that take their shapes in turn. In a shape, # is a digit and ~ a sign. The board sets three
# characters to a row, and the spaces show where: no shape breaks a number in two.
Run = namedtuple("Run", "difficulty count moves most_solutions most_changed shapes")
RUNS = [
    Run("Easy", 4, 1, 2, 1, ["#~# =#"]),
    Run("Easy", 21, 1, 2, 2, ["#~# =#"]),
    Run("Medium", 8, 1, 1, 2, ["#~# =##", "##~ #=#"]),
    Run("Medium", 15, 1, 1, 2, ["##~ ##= ##", "#~# ~#= #", "##~ ##= #", "#~# ~#= ##"]),
    Run("Medium", 12, 2, 2, 3, ["#~# =#"]),
    Run("Hard", 12, 2, 1, 4, ["#~# =##", "##~ #=#", "#~# =#"]),
    Run("Hard", 23, 2, 1, 4, ["##~ ##= #", "#~# ~#= ##", "##~ ##= ##", "#~# ~#= #"]),
    Run("Expert", 10, 2, 1, 4, ["##~ #~# =##", "##~ ##= ###", "#~# ~## =##"]),
    Run("Expert", 15, 3, 1, 6, ["##~ ##= #", "#~# ~#= ##", "##~ ##= ##", "##~ #~# =##", "##~ ##= ###"]),
]


def rearrangements(equation, moves):
    """Every readable equation that is at most so many moves away, with the moves it takes."""
    partial = [("", 0, 0)]
    for old in equation:
        partial = [
            (text + new, put + more_put, taken + more_taken)
            for text, put, taken in partial
            for new, more_put, more_taken in CHANGES[old]
            if put + more_put <= moves and taken + more_taken <= moves
        ]
    return {text: put for text, put, taken in partial if put == taken}


def terms(equation):
    return [int(term) for term in re.findall(r"[+-]?\d+", equation.partition("=")[0])]


def holds(equation):
    return sum(terms(equation)) == int(equation.partition("=")[2])


def has_leading_zero(equation):
    return re.search(r"\b0\d", equation) is not None


def is_handsome(equation):
    """Whether it could stand in a school book: no number starts with 0, and the sum never dips below it."""
    return not re.search(r"\b0", equation) and min(accumulate(terms(equation))) > 0


def changes(start, solution):
    return [(old, new) for old, new in zip(start, solution) if old != new]


def true_equation(shape, rng):
    choices = {"#": list(DIGITS), "~": list(SIGNS)}
    left, right = shape.replace(" ", "").split("=")
    while True:
        expression = "".join(rng.choice(choices[mark]) for mark in left)
        result = str(sum(terms(expression)))
        if len(result) == len(right) and is_handsome(f"{expression}={result}"):
            return f"{expression}={result}"


def solutions_if_fair(start, run):
    """None if there is a short cut, too wide a choice, or an answer such as 05 that would invite an argument."""
    solutions = {text: moves for text, moves in rearrangements(start, run.moves).items() if holds(text)}
    if min(solutions.values()) < run.moves or len(solutions) > run.most_solutions:
        return None
    return None if any(map(has_leading_zero, solutions)) else sorted(solutions)


def find_level(run, shape, rng, used):
    """A starting equation and its solutions, the intended one first. `used` holds what must not come again."""
    while True:
        solution = true_equation(shape, rng)
        spoilt = [text for text, moves in rearrangements(solution, run.moves).items() if moves == run.moves]
        rng.shuffle(spoilt)
        for start in islice(filter(is_handsome, spoilt), 5):
            trick = tuple(sorted(changes(start, solution)))
            if len(trick) > run.most_changed or used & {start, solution, trick}:
                continue
            if solutions := solutions_if_fair(start, run):
                used.update([start, trick, *solutions])
                return start, [solution] + [other for other in solutions if other != solution]


def explanation(start, solution):
    def spaced(equation):
        return re.sub(r"\D", r" \g<0> ", equation)

    steps = [f"{old} → {new}" for old, new in changes(start, solution)]
    lines = [spaced(start).replace("=", "≠"), *steps, spaced(solution)]
    return [line.replace("-", "−") for line in lines]


def levels():
    rng = random.Random(SEED)
    used = set()
    plan = [(run, shape) for run in RUNS for shape in islice(cycle(run.shapes), run.count)]
    for number, (run, shape) in enumerate(plan, start=1):
        start, solutions = find_level(run, shape, rng, used)
        yield {
            "puzzleCategory": "Sticks",
            "puzzleDifficulty": run.difficulty,
            "author": "",
            "uniqueIdentifier": f"sticks-{number:03}",
            "maxMoves": run.moves,
            "sticksEquation": start,
            "solutionUnlocked": False,
            "solutionExplained": explanation(start, solutions[0]),
            "possibleSolutions": solutions,
        }


if __name__ == "__main__":
    lines = [json.dumps(level, ensure_ascii=False) for level in levels()]
    OUTPUT.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")
