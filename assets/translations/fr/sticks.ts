<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Coups restants : %1</translation></message>
    <message id="sticks.reset"><translation>Réinitialiser</translation></message>
    <message id="sticks.howToMove"><translation>Faites glisser une allumette vers n'importe quelle place libre, dans un chiffre ou dans un signe. Seul le signe égal reste tel quel.</translation></message>
    <message id="sticks.howToTakeBack"><translation>Vous changez d'avis ? Remettez l'allumette en place et le coup vous est rendu, ou touchez Réinitialiser pour tout recommencer.</translation></message>
</context>
</TS>
