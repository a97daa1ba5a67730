<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Remplissez les cases vides pour que chaque ligne et chaque colonne forme une égalité juste. Touchez la case vide pour la choisir.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Touchez maintenant une tuile : elle va dans la case.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>Vous pouvez aussi faire glisser une tuile. Elle se tient au-dessus de votre doigt : lâchez quand la tuile couvre la case vide.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Pincez une grande grille ou touchez Zoom pour la voir de près, et faites-la glisser pour la parcourir.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Compris</translation></message>
</context>
</TS>
