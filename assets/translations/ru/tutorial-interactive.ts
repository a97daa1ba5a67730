<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Получите число вверху. Чтобы сложить 5 и 7, коснитесь 5, затем +, затем 7</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Теперь коснитесь 3, затем ×, затем 12, чтобы получить 36</translation></message>
</context>
</TS>
