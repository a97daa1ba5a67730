<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="font.family"><translation>Manrope</translation></message>
    <message id="game.name"><translation>Pelloquin</translation></message>
    <message id="playType.level"><translation>Levels</translation></message>
    <message id="playType.endless"><translation>Endless</translation></message>
    <message id="playType.multiplayer"><translation>Multiplayer</translation></message>
    <message id="playType.dailyPuzzle"><translation>Daily puzzles</translation></message>
    <message id="category.sticks"><translation>Matchsticks</translation></message>
    <message id="category.calculation"><translation>Calculation</translation></message>
    <message id="category.series"><translation>Series</translation></message>
    <message id="category.specialPuzzles"><translation>Special Puzzles</translation></message>
    <message id="category.numericalPatterns"><translation>Number Patterns</translation></message>
    <message id="category.interactiveCalculation"><translation>Target</translation></message>
    <message id="category.crossMath"><translation>CrossMath</translation></message>
    <message id="category.numbersSum"><translation>Number Sums</translation></message>
    <message id="difficulty.easy"><translation>Easy</translation></message>
    <message id="difficulty.medium"><translation>Medium</translation></message>
    <message id="difficulty.hard"><translation>Hard</translation></message>
    <message id="difficulty.expert"><translation>Expert</translation></message>
</context>
</TS>
