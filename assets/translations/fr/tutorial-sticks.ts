<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorialSticks.moveOne"><translation>Déplacez une allumette pour rendre l'égalité juste. Elle se tient au-dessus de votre doigt : lâchez quand l'allumette est sur sa nouvelle place.</translation></message>
</context>
</TS>
