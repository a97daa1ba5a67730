"""The notation of rules. A formula is the very text that the player reads, with letters for the numbers.

    a × b + [a]     what stands in square brackets is left out of the hint
    a1 + a2         the first and the second digit of a
    a − b | a + b   the two results, written side by side
    {mirror(a)}     what the Python in braces gives; the functions are those of `spellings`

A result is worked out from the filled-in text, so a solution cannot disagree with its answer.
"""

import ast
import math
import re
from functools import cache

from . import spellings

INPUTS = "abcd"
HIGHEST_POWER = 12
LONGEST_TEXT = 40

LETTER = re.compile(r"[a-z]\d?|[A-Z?]")
POWER = re.compile(f"[{spellings.SUPERSCRIPTS}]+")
# Python has no sign for the root, but its ~ binds in the same way.
PYTHON_SIGNS = str.maketrans("×−√" + spellings.SUPERSCRIPTS, "*-~0123456789")


class Unworkable(ValueError):
    """The formula does not apply to these numbers, or leads through a fraction or below zero."""


def fill(formula, values):
    """The formula with numbers in place of its letters."""

    def number(match):
        letter, place = match[0][0], match[0][1:]
        text = str(values[letter])
        if place and int(place) > len(text):
            raise Unworkable(f"{text} has too few digits")
        return text[int(place) - 1] if place else text

    text = re.sub(r"{(.*?)}", lambda match: str(eval(match[1], vars(spellings), values)), formula)
    return LETTER.sub(number, re.sub(r"[][]", "", text))


def result(formula, values):
    return int("".join(str(work_out(part)) for part in fill(formula, values).split(" | ")))


def try_result(formula, values):
    try:
        return result(formula, values)
    except Unworkable:
        return None


def worked(formula, values):
    """A line of a solution: 3 × 4 + 3 = 15."""
    return _line(formula, values, result(formula, values))


def veiled(formula, values):
    """A line of a hint: 3 × 4 + … = 15."""
    return _line(re.sub(r"\[.*?]", "…", formula), values, result(formula, values))


def size(formula, values):
    """How many numbers the rule takes to write down, which is the measure of how simple it is."""
    return len(re.findall(rf"[0-9]+|√|{POWER.pattern}", fill(formula, values)))


@cache
def work_out(text):
    if len(text) > LONGEST_TEXT:
        raise Unworkable("too long for a line")
    try:
        python = POWER.sub(r"**\g<0>", text).translate(PYTHON_SIGNS)
        return _value(ast.parse(python, mode="eval").body)
    except SyntaxError as error:
        raise Unworkable(text) from error


def _line(formula, values, outcome):
    parts = fill(formula, values).split(" | ")
    if len(parts) == 1:
        return parts[0] if parts[0].isdecimal() else f"{parts[0]} = {outcome}"
    parts = [part if "…" in part or part.isdecimal() else f"{part} = {work_out(part)}" for part in parts]
    return f"{',  '.join(parts)} → {outcome}"


def _value(node):
    if isinstance(node, ast.Constant):
        return node.value
    if isinstance(node, ast.UnaryOp):
        square = _value(node.operand)
        if isinstance(node.op, ast.Invert) and math.isqrt(square) ** 2 == square:
            return math.isqrt(square)
        raise Unworkable("no whole root")

    left, right = _value(node.left), _value(node.right)
    match node.op:
        case ast.Add():
            return left + right
        case ast.Sub() if left >= right:
            return left - right
        case ast.Mult():
            return left * right
        case ast.Div() if right and left % right == 0:
            return left // right
        case ast.Pow() if right <= HIGHEST_POWER:
            return left**right
    raise Unworkable("no whole result")
