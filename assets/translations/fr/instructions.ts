<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="instructions.title"><translation>Comment jouer</translation></message>
    <message id="instructions.modes"><translation>Modes</translation></message>
    <message id="instructions.help"><translation>Aide et pièces</translation></message>
    <message id="instructions.crossMath"><translation>Placez les tuiles pour que chaque ligne et chaque colonne forme une égalité juste. Faites glisser une tuile, ou touchez une case vide puis une tuile.</translation></message>
    <message id="instructions.sticks"><translation>L'égalité est fausse. Corrigez-la sans déplacer plus d'allumettes que permis.</translation></message>
    <message id="instructions.numbersSum"><translation>Chaque ligne et colonne doit atteindre sa somme. Entourez les chiffres gardés et effacez les autres : n'en laissez aucun en suspens.</translation></message>
    <message id="instructions.interactiveCalculation"><translation>Atteignez le nombre du haut. Touchez un nombre, un signe puis un second nombre pour les combiner, et continuez jusqu'à l'obtenir.</translation></message>
    <message id="instructions.numericalTitle"><translation>Trouvez le nombre</translation></message>
    <message id="instructions.numerical"><translation>Chaque figure suit une règle cachée. Trouvez-la, puis tapez le nombre qui remplace le point d'interrogation.</translation></message>
    <message id="instructions.hintsTitle"><translation>Indices</translation></message>
    <message id="instructions.hints"><translation>Un indice place un élément ou révèle la règle. Certains puzzles offrent aussi la solution. Tout achat vous reste acquis.</translation></message>
    <message id="instructions.skipsTitle"><translation>Passer</translation></message>
    <message id="instructions.skips"><translation>Impossible d'avancer ? Payez quelques pièces pour passer le puzzle et aller au suivant.</translation></message>
    <message id="instructions.coinsTitle"><translation>Pièces</translation></message>
    <message id="instructions.coins"><translation>Les pièces servent à payer indices, solutions et puzzles passés. Vous les gagnez en résolvant des puzzles sans aide.</translation></message>
    <message id="instructions.breaksTitle"><translation>Faire une pause</translation></message>
    <message id="instructions.breaks"><translation>Quittez quand vous voulez. Un puzzle sans fin vous attend tel que vous l'avez laissé, un par difficulté.</translation></message>
</context>
</TS>
