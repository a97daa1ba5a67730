<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="colors.custom"><translation>Eigene Farben</translation></message>
    <message id="colorsCreator.title"><translation>Neue Farbe</translation></message>
    <message id="colorsCreator.save"><translation>Farbe speichern</translation></message>
    <message id="colorsCreator.current"><translation>Aktuell</translation></message>
    <message id="colorsCreator.new"><translation>Neu</translation></message>
</context>
</TS>
