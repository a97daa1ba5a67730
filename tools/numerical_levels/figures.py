"""Levels in which one rule is shown several times over, with numbers drawn at random."""

import contextlib
import re

from .formula import INPUTS, try_result, veiled, worked
from .puzzle import Puzzle
from .rivals import has_rival

ATTEMPTS = 300


def between(lowest, highest):
    return range(lowest, highest + 1)


SMALL = between(2, 9)
TEENS = between(10, 19)


class Figure:
    """The inputs come from `pools`, of which the last serves all further inputs, and must satisfy `where`.

    The hint is the formula's own unless `hint` gives its lines.
    """

    def __init__(self, layout, formula, *pools, where=None, hint=None):
        self.layout = layout
        self.formula = formula
        self.pools = pools or (SMALL,)
        self.where = where or (lambda *inputs: True)
        self.hint = hint

    def make(self, rng, known_formulas):
        for _ in range(ATTEMPTS):
            with contextlib.suppress(ValueError):
                return self._attempt(rng, known_formulas)
        raise ValueError(f"no numbers make a fair level of {self.formula}")

    def _attempt(self, rng, known_formulas):
        places = list(self.layout.groups)
        slots = {}
        for group in places:
            slots |= self._draw(rng, group, slots)
        if self.layout.is_round:
            places.append(places.pop(rng.randrange(len(places))))

        uses = [dict(zip(INPUTS, (slots[slot] for slot in group[:-1]))) for group in places]
        # Results that are written side by side must each be beyond doubt, and so must the whole.
        if any(has_rival(part, uses, known_formulas) for part in {self.formula, *self.formula.split(" | ")}):
            raise ValueError("another rule fits too")

        hinted = uses[: 2 if "[" in self.formula else 1]
        return Puzzle(
            self.layout.picture,
            self.layout.entries(slots | {places[-1][-1]: "?"}),
            self.hint or [self._led_in(veiled(self.formula, use), use) for use in hinted],
            [self._led_in(worked(self.formula, use), use) for use in uses],
            slots[places[-1][-1]],
        )

    def _draw(self, rng, group, slots):
        """Numbers for a group's empty slots: all different, and none where an earlier group has the same."""
        earlier = [other for other in self.layout.groups if other[-1] in slots]
        taken = {(i, slots[other[i]]) for other in earlier for i, slot in enumerate(group) if slot not in slots}
        pools = [self.pools[min(i, len(self.pools) - 1)] for i in range(len(group))]
        for _ in range(ATTEMPTS):
            inputs = [slots.get(slot) or rng.choice(pool) for slot, pool in zip(group[:-1], pools)]
            result = try_result(self.formula, dict(zip(INPUTS, inputs))) if self.where(*inputs) else None
            numbers = [*inputs, result]
            is_new = len(set(numbers)) == len(group) and taken.isdisjoint(enumerate(numbers))
            if result and result <= self.layout.largest and is_new:
                return dict(zip(group, numbers))
        raise ValueError("the numbers drawn so far leave no way on")

    def _led_in(self, line, use):
        """A line that takes numbers apart starts with those numbers."""
        is_taken_apart = re.search(r"{|[a-d]\d", self.formula)
        return f"{', '.join(map(str, use.values()))} → {line}" if is_taken_apart else line
