<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="instructions.title"><translation>How to play</translation></message>
    <message id="instructions.modes"><translation>Modes</translation></message>
    <message id="instructions.help"><translation>Help and coins</translation></message>
    <message id="instructions.crossMath"><translation>Place the tiles so that every row and column is a true equation. Drag a tile, or tap a gap and then a tile.</translation></message>
    <message id="instructions.sticks"><translation>The equation is wrong. Make it right by moving no more matches than allowed.</translation></message>
    <message id="instructions.numbersSum"><translation>Make every row and column add up to its target. Circle each digit you keep, and erase all the others.</translation></message>
    <message id="instructions.interactiveCalculation"><translation>Reach the number at the top. Tap a number, a sign and another number to combine them, until you get there.</translation></message>
    <message id="instructions.numericalTitle"><translation>Find the number</translation></message>
    <message id="instructions.numerical"><translation>Every picture follows a hidden rule. Work it out, and type the number that belongs in place of the question mark.</translation></message>
    <message id="instructions.hintsTitle"><translation>Hints</translation></message>
    <message id="instructions.hints"><translation>A hint puts one piece in place or points at the rule. Some puzzles also offer the whole solution. What you have bought stays yours.</translation></message>
    <message id="instructions.skipsTitle"><translation>Skipping</translation></message>
    <message id="instructions.skips"><translation>Stuck for good? Pay a few coins to skip the puzzle and move on to the next.</translation></message>
    <message id="instructions.coinsTitle"><translation>Coins</translation></message>
    <message id="instructions.coins"><translation>Coins pay for hints, solutions and skips. You earn them by solving puzzles on your own.</translation></message>
    <message id="instructions.breaksTitle"><translation>Taking a break</translation></message>
    <message id="instructions.breaks"><translation>Leave whenever you like. An endless puzzle waits for you just as you left it, one for each difficulty.</translation></message>
</context>
</TS>
