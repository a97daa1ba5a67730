"""What every kind of level comes down to."""

import re
from dataclasses import dataclass

LARGEST_ANSWER = 9999


@dataclass
class Puzzle:
    """A finished level. Making one that is unfit to play raises a ValueError."""

    picture: str
    entries: list[str]
    hint: list[str]
    solution: list[str]
    answer: int

    def __post_init__(self):
        if not 0 <= self.answer <= LARGEST_ANSWER:
            raise ValueError(f"the keyboard cannot type {self.answer}")
        if str(self.answer) in re.findall(r"\d+", " ".join(self.hint)):
            raise ValueError(f"the hint gives {self.answer} away")
