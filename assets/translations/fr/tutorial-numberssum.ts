<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Touchez les chiffres dont la somme donne le nombre de gauche.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Passez maintenant à la gomme.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Effacez les chiffres qui ne font partie d'aucune somme.</translation></message>
    <message id="tutorial-numberssum.to-pencil"><translation>Reprenez le crayon.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Entourez les chiffres dont la somme fait 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Les nombres du haut sont les sommes des colonnes. Entourez 4 et 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Reprenez la gomme.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Effacez les chiffres restants.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Chaque ligne et chaque colonne tombe juste. Bravo !</translation></message>
</context>
</TS>
