<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Chaque ligne doit donner le nombre à sa gauche. Entourez 4 et 5 au crayon : ils font 9.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Passez maintenant à la gomme.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Une ligne n'est finie que lorsque chaque chiffre est entouré ou effacé. Effacez 8 et 6.</translation></message>
    <message id="tutorial-numberssum.erase-second"><translation>Ici, 1 + 2 = 3. Effacez 7 et 9, puis reprenez le crayon.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Entourez les chiffres dont la somme fait 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Les nombres du haut sont les sommes des colonnes. Entourez 4 et 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Reprenez la gomme.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Effacez les chiffres restants.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Chaque ligne et chaque colonne tombe juste. Bravo !</translation></message>
</context>
</TS>
