<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="settings.title"><translation>Настройки</translation></message>
    <message id="settings.whilePlaying"><translation>Во время игры</translation></message>
    <message id="settings.soundAndTouch"><translation>Звук и отклик</translation></message>
    <message id="settings.language"><translation>Язык</translation></message>
    <message id="settings.divisionSign"><translation>Знак деления</translation></message>
    <message id="settings.reminders"><translation>Напоминания</translation></message>
    <message id="option.timer"><translation>Показывать таймер</translation></message>
    <message id="option.difficulty"><translation>Показывать сложность</translation></message>
    <message id="option.skipConfirmation"><translation>Подтверждать пропуск</translation></message>
    <message id="option.sound"><translation>Звук</translation></message>
    <message id="option.haptics"><translation>Вибрация</translation></message>
    <message id="option.theme"><translation>Светлая тема</translation></message>
    <message id="option.autoCheck"><translation>Проверять ответы за меня</translation></message>
    <message id="divisionSign.question"><translation>Как вы записываете деление?</translation></message>
    <message id="divisionSign.save"><translation>Сохранить</translation></message>
    <message id="colors.title"><translation>Цвета</translation></message>
    <message id="colors.system"><translation>Цвет темы</translation></message>
    <message id="settings.privacy"><translation>Конфиденциальность</translation></message>
</context>
</TS>
