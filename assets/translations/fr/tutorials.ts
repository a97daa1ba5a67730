<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="tutorial.skip"><translation>Passer</translation></message>
    <message id="tutorial.replay"><translation>Refaire le tutoriel</translation></message>
</context>
</TS>
