<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="font.family"><translation>Manrope</translation></message>
    <message id="game.name"><translation>Pelloquin</translation></message>
    <message id="playType.level"><translation>Levels</translation></message>
    <message id="playType.endless"><translation>Endlos</translation></message>
    <message id="playType.multiplayer"><translation>Mehrspieler</translation></message>
    <message id="playType.dailyPuzzle"><translation>Tagesrätsel</translation></message>
    <message id="category.sticks"><translation>Streichhölzer</translation></message>
    <message id="category.calculation"><translation>Rechnen</translation></message>
    <message id="category.series"><translation>Zahlenreihen</translation></message>
    <message id="category.specialPuzzles"><translation>Spezialrätsel</translation></message>
    <message id="category.numericalPatterns"><translation>Zahlenmuster</translation></message>
    <message id="category.interactiveCalculation"><translation>Zielzahl</translation></message>
    <message id="category.crossMath"><translation>Kreuzrechnen</translation></message>
    <message id="category.numbersSum"><translation>Zahlensummen</translation></message>
    <message id="difficulty.easy"><translation>Leicht</translation></message>
    <message id="difficulty.medium"><translation>Mittel</translation></message>
    <message id="difficulty.hard"><translation>Schwer</translation></message>
    <message id="difficulty.expert"><translation>Experte</translation></message>
</context>
</TS>
