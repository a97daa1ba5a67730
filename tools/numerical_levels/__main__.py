"""Writes the four packs into assets/levels."""

import json
import random
import re
from pathlib import Path

from . import calculation, patterns, series, special
from .figures import Figure

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "levels"
PACKS = {
    "Calculation": calculation.LEVELS,
    "Series": series.LEVELS,
    "SpecialPuzzles": special.LEVELS,
    "NumericalPatterns": patterns.LEVELS,
}


def record(category, difficulty, identifier, puzzle):
    return {
        "puzzleCategory": category,
        "puzzleDifficulty": difficulty,
        "author": "",
        "uniqueIdentifier": identifier,
        "puzzleTemplate": puzzle.picture,
        "numericalEntries": puzzle.entries,
        "hintUnlocked": False,
        "hintExplained": puzzle.hint,
        "solutionUnlocked": False,
        "solutionExplained": puzzle.solution,
        "possibleSolutions": [str(puzzle.answer)],
    }


def make_pack(category, known_formulas):
    levels = [(difficulty, level) for difficulty, tier in PACKS[category].items() for level in tier]
    previous_rule = None
    for number, (difficulty, level) in enumerate(levels, 1):
        identifier = f"{category}-{number:03}"
        try:
            # A generator of its own, so that editing one level leaves the others as they are.
            puzzle = level.make(random.Random(identifier), known_formulas)
            rule = re.sub(r"\d+", "#", puzzle.solution[-1])
            if rule == previous_rule:
                raise ValueError("it works like the level before it")
        except ValueError as error:
            raise SystemExit(f"{identifier}: {error}") from error
        previous_rule = rule
        yield record(category, difficulty, identifier, puzzle)


def main():
    levels = [level for pack in PACKS.values() for tier in pack.values() for level in tier]
    known_formulas = sorted({level.formula for level in levels if isinstance(level, Figure)})
    for category in PACKS:
        lines = [json.dumps(level, ensure_ascii=False) for level in make_pack(category, known_formulas)]
        (OUTPUT / f"{category}.json").write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


main()
