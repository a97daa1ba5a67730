<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorial.skip"><translation>Пропустить</translation></message>
    <message id="tutorial.replay"><translation>Пройти обучение снова</translation></message>
</context>
</TS>
