<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Erreiche die Zahl oben: Tippe auf 5, dann auf + und dann auf 7, um sie zu addieren</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Tippe jetzt auf 3, dann auf × und dann auf 12, um 36 zu erreichen</translation></message>
</context>
</TS>
