<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="font.family"><translation>Manrope</translation></message>
    <message id="game.name"><translation>Pelloquin</translation></message>
    <message id="playType.level"><translation>Niveaux</translation></message>
    <message id="playType.endless"><translation>Sans fin</translation></message>
    <message id="playType.multiplayer"><translation>Multijoueur</translation></message>
    <message id="playType.dailyPuzzle"><translation>Puzzles du jour</translation></message>
    <message id="category.sticks"><translation>Allumettes</translation></message>
    <message id="category.calculation"><translation>Calcul</translation></message>
    <message id="category.series"><translation>Suites</translation></message>
    <message id="category.specialPuzzles"><translation>Puzzles spéciaux</translation></message>
    <message id="category.numericalPatterns"><translation>Motifs numériques</translation></message>
    <message id="category.interactiveCalculation"><translation>Cible</translation></message>
    <message id="category.crossMath"><translation>Calculs croisés</translation></message>
    <message id="category.numbersSum"><translation>Sommes</translation></message>
    <message id="difficulty.easy"><translation>Facile</translation></message>
    <message id="difficulty.medium"><translation>Moyen</translation></message>
    <message id="difficulty.hard"><translation>Difficile</translation></message>
    <message id="difficulty.expert"><translation>Expert</translation></message>
</context>
</TS>
