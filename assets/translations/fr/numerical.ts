<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="numerical.placeholder"><translation>Votre réponse</translation></message>
</context>
</TS>
