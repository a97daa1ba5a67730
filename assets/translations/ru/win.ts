<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="win.headline.2"><translation>Отлично!</translation></message>
    <message id="win.headline.3"><translation>В точку!</translation></message>
    <message id="win.headline.4"><translation>Острый ум!</translation></message>
    <message id="win.headline.5"><translation>Великолепно!</translation></message>
    <message id="win.reward"><translation>Награда за решение</translation></message>
    <message id="win.dailyDone"><translation>Головоломка дня решена</translation></message>
    <message id="win.dailySkipped"><translation>Головоломка дня завершена</translation></message>
    <message id="win.difficulty"><translation>Сложность</translation></message>
    <message id="win.pointsWon"><translation>Получено очков</translation></message>
    <message id="win.totalPoints"><translation>Всего очков</translation></message>
    <message id="win.challenges"><translation>Задания</translation></message>
    <message id="win.claimChallenges"><translation>Награды</translation></message>
    <message id="win.allLevels.1"><translation>Все уровни пройдены!</translation></message>
    <message id="win.allLevels.2"><translation>Категория завершена!</translation></message>
    <message id="win.allLevelsText"><translation>Вы решили все уровни этой категории. Попробуйте бесконечный режим или головоломку дня.</translation></message>
    <message id="win.chooseDifficulty"><translation>Выберите сложность</translation></message>
</context>
</TS>
