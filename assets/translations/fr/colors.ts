<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="colors.custom"><translation>Vos couleurs</translation></message>
    <message id="colorsCreator.title"><translation>Nouvelle couleur</translation></message>
    <message id="colorsCreator.save"><translation>Enregistrer la couleur</translation></message>
    <message id="colorsCreator.current"><translation>Actuelle</translation></message>
    <message id="colorsCreator.new"><translation>Nouvelle</translation></message>
</context>
</TS>
