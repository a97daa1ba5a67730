<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Züge übrig: %1</translation></message>
    <message id="sticks.reset"><translation>Zurücksetzen</translation></message>
    <message id="sticks.howToMove"><translation>Zieh ein Streichholz an eine beliebige freie Stelle, in einer Ziffer oder in einem Zeichen. Nur das Gleichheitszeichen bleibt, wie es ist.</translation></message>
    <message id="sticks.howToTakeBack"><translation>Anders überlegt? Leg das Streichholz zurück und du hast den Zug wieder, oder tippe auf Zurücksetzen.</translation></message>
</context>
</TS>
