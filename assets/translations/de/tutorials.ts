<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorial.skip"><translation>Überspringen</translation></message>
    <message id="tutorial.replay"><translation>Einführung noch einmal spielen</translation></message>
</context>
</TS>
