<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Atteignez le nombre du haut : touchez 5, puis +, puis 7 pour les additionner</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Touchez maintenant 3, puis ×, puis 12 pour atteindre 36</translation></message>
</context>
</TS>
