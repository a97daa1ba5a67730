<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="font.family"><translation>Manrope</translation></message>
    <message id="game.name"><translation>Pelloquin</translation></message>
    <message id="playType.level"><translation>Niveles</translation></message>
    <message id="playType.endless"><translation>Infinito</translation></message>
    <message id="playType.multiplayer"><translation>Multijugador</translation></message>
    <message id="playType.dailyPuzzle"><translation>Puzles diarios</translation></message>
    <message id="category.sticks"><translation>Cerillas</translation></message>
    <message id="category.calculation"><translation>Cálculo</translation></message>
    <message id="category.series"><translation>Series</translation></message>
    <message id="category.specialPuzzles"><translation>Puzles especiales</translation></message>
    <message id="category.numericalPatterns"><translation>Patrones numéricos</translation></message>
    <message id="category.interactiveCalculation"><translation>Objetivo</translation></message>
    <message id="category.crossMath"><translation>Crucigrama matemático</translation></message>
    <message id="category.numbersSum"><translation>Sumas numéricas</translation></message>
    <message id="difficulty.easy"><translation>Fácil</translation></message>
    <message id="difficulty.medium"><translation>Medio</translation></message>
    <message id="difficulty.hard"><translation>Difícil</translation></message>
    <message id="difficulty.expert"><translation>Experto</translation></message>
</context>
</TS>
