<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="colors.custom"><translation>Ваши цвета</translation></message>
    <message id="colorsCreator.title"><translation>Новый цвет</translation></message>
    <message id="colorsCreator.save"><translation>Сохранить цвет</translation></message>
    <message id="colorsCreator.current"><translation>Текущий</translation></message>
    <message id="colorsCreator.new"><translation>Новый</translation></message>
</context>
</TS>
