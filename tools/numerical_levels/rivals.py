"""Looks for other rules that fit a level's examples. A level is fair when they all give its own answer."""

import itertools
import re
from fractions import Fraction
from functools import cache

from .formula import INPUTS, result, size, try_result

CONSTANTS = range(1, 11)
LONGEST_RIVAL = 4


def has_rival(formula, uses, known_formulas):
    """Whether another rule agrees with the formula on the inputs of every use but the last, the one asked for."""
    *examples, answer = (result(formula, use) for use in uses)
    columns = list(zip(*(use.values() for use in uses)))
    longest = min(size(formula, uses[0]), LONGEST_RIVAL)
    _combinations.cache_clear()
    outcomes = itertools.chain(
        [(examples[0],) * len(uses)],
        _known_outcomes(columns, known_formulas),
        _plain_outcomes(columns, longest),
        _plain_outcomes(_digits_of(columns), longest),
    )
    return any(shown == examples and last not in (None, answer) and last >= 0 for *shown, last in outcomes)


def series_answers(terms):
    """The next term by each of the usual ways to go on with a series, where the terms bear that way out."""
    answers = {*_by_differences(terms), *_by_recurrence(terms), *_by_repeating_steps(terms), *_by_strands(terms)}
    return {answer for answer in answers if answer >= 0 and answer == int(answer)}


def _known_outcomes(columns, known_formulas):
    """What the rules of all levels give, with the inputs in any order."""
    for formula in known_formulas:
        if len(set(re.findall(r"(?<![a-z])[a-d](?![a-z])", formula))) != len(columns):
            continue
        for order in itertools.permutations(columns):
            yield tuple(try_result(formula, dict(zip(INPUTS, inputs))) for inputs in zip(*order))


def _digits_of(columns):
    """A column for each digit's place, where all numbers of a column are equally long."""
    places = []
    for column in columns:
        digits = [tuple(map(int, str(number))) for number in column]
        places += zip(*digits) if len(set(map(len, digits))) == 1 else [column]
    return places


def _plain_outcomes(columns, longest):
    """What every sum of up to `longest` inputs and small constants gives. A long one must use all the inputs."""
    numbers = columns + [(constant,) * len(columns[0]) for constant in CONSTANTS]
    for count in range(1, longest + 1):
        required = columns if count == LONGEST_RIVAL else []
        if len(required) > count:
            return
        for others in itertools.combinations_with_replacement(numbers, count - len(required)):
            if required or set(others) & set(columns):
                yield from _combinations(tuple(sorted([*required, *others])))


@cache
def _combinations(columns):
    """All that the four operations make of these columns, using each once."""
    if len(columns) == 1:
        return set(columns)
    outcomes = set()
    for count in range(1, len(columns)):
        for chosen in itertools.combinations(range(len(columns)), count):
            lefts = _combinations(tuple(column for i, column in enumerate(columns) if i in chosen))
            rights = _combinations(tuple(column for i, column in enumerate(columns) if i not in chosen))
            for left, right in itertools.product(lefts, rights):
                outcomes.update(_operations(list(zip(left, right))))
    return outcomes


def _operations(pairs):
    yield tuple(x + y for x, y in pairs)
    yield tuple(x - y for x, y in pairs)
    yield tuple(x * y for x, y in pairs)
    if all(y and x % y == 0 for x, y in pairs):
        yield tuple(x // y for x, y in pairs)


def _differences(terms):
    return [later - earlier for earlier, later in itertools.pairwise(terms)]


def _by_differences(terms):
    """The differences are constant, or they go on in one of the ways in which a series does."""
    if len(terms) >= 2 and len(set(terms)) == 1:
        yield terms[-1]
    elif len(terms) > 2:
        steps = _differences(terms)
        yield from (terms[-1] + step for step in (*_by_differences(steps), *_by_recurrence(steps)))


def _by_recurrence(terms):
    """Each term is a multiple of the last, plus a multiple of the one before, plus a constant."""
    for last, before in itertools.product(range(-3, 6), range(-3, 4)):
        rests = [c - last * b - before * a for a, b, c in zip(terms, terms[1:], terms[2:])]
        if len(rests) >= 4 and len(set(rests)) == 1:
            yield last * terms[-1] + before * terms[-2] + rests[0]


def _by_repeating_steps(terms):
    """A round of two or three steps, each of which adds or multiplies, comes again and again."""
    for period in (2, 3):
        pairs = list(itertools.pairwise(terms))
        rounds = [pairs[offset::period] for offset in range(period)]
        if len(pairs) >= period + 2 and all(_apply_step(same, 1) for same in rounds):
            yield from _apply_step(rounds[len(pairs) % period], terms[-1])


def _by_strands(terms):
    """Two or three simple series take turns."""
    for period in (2, 3):
        strands = [list(itertools.pairwise(terms[offset::period])) for offset in range(period)]
        if all(len(pairs) >= 2 and _apply_step(pairs, 1) for pairs in strands):
            yield from _apply_step(strands[len(terms) % period], terms[-period])


def _apply_step(pairs, term):
    """What becomes of the term under the one addition, and the one multiplication, that all pairs share."""
    addends = {later - earlier for earlier, later in pairs}
    factors = {Fraction(later, earlier) if earlier else 0 for earlier, later in pairs}
    return [term + addend for addend in addends if len(addends) == 1] + [
        term * factor for factor in factors if len(factors) == 1
    ]
