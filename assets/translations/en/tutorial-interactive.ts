<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Reach the number at the top: tap 5, then +, then 7 to add them up</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Now tap 3, then ×, then 12, and you reach the target: 36</translation></message>
</context>
</TS>
