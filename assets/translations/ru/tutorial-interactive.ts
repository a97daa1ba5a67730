<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Коснитесь 5, затем +, затем 7, чтобы сложить их</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Теперь коснитесь 3, затем ×, затем 12</translation></message>
</context>
</TS>
