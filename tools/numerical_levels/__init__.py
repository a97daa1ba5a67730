"""Makes the levels of the four picture categories. From tools/, run: python3 -m numerical_levels

Each category's module lists its levels in order, as rules written in the notation of `formula`. The numbers,
the answer, the hint and the solution are worked out from the rule, and `rivals` makes sure that the examples
leave room for no other answer. The same lists always give the same files.
"""
