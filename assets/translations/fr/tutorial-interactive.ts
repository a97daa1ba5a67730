<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Touchez 5, puis +, puis 7 pour les additionner</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Touchez maintenant 3, puis ×, puis 12</translation></message>
</context>
</TS>
