"""What a formula may use between braces: other ways to read or to write a number."""

import math

SUPERSCRIPTS = "⁰¹²³⁴⁵⁶⁷⁸⁹"
LOOPS = {"0": 1, "4": 1, "6": 1, "8": 2, "9": 1}

gcd = math.gcd


def added(number):
    return " + ".join(str(number))


def multiplied(number):
    return " × ".join(str(number))


def mirror(number):
    return int(str(number)[::-1])


def rising(number):
    return int("".join(sorted(str(number))))


def falling(number):
    return int("".join(sorted(str(number), reverse=True)))


def upside_down(number):
    return int(str(number)[::-1].translate(str.maketrans("69", "96")))


def loops(number):
    """The closed loops in each digit, added."""
    return " + ".join(str(LOOPS.get(digit, 0)) for digit in str(number))


def exponent(number):
    return "".join(SUPERSCRIPTS[int(digit)] for digit in str(number))


def counted_down(number, sign):
    return f" {sign} ".join(str(each) for each in range(number, 0, -1))


def prime_factors(number):
    """The primes whose product the number is, added."""
    factors = []
    for factor in range(2, number + 1):
        while number % factor == 0:
            factors.append(str(factor))
            number //= factor
    return " + ".join(factors) or "0"
