<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="font.family"><translation>Manrope</translation></message>
    <message id="game.name"><translation>Pelloquin</translation></message>
    <message id="playType.level"><translation>Уровни</translation></message>
    <message id="playType.endless"><translation>Бесконечный режим</translation></message>
    <message id="playType.multiplayer"><translation>Мультиплеер</translation></message>
    <message id="playType.dailyPuzzle"><translation>Головоломки дня</translation></message>
    <message id="category.sticks"><translation>Спички</translation></message>
    <message id="category.calculation"><translation>Вычисления</translation></message>
    <message id="category.series"><translation>Ряды чисел</translation></message>
    <message id="category.specialPuzzles"><translation>На смекалку</translation></message>
    <message id="category.numericalPatterns"><translation>Закономерности</translation></message>
    <message id="category.interactiveCalculation"><translation>Цель</translation></message>
    <message id="category.crossMath"><translation>Кроссворд</translation></message>
    <message id="category.numbersSum"><translation>Числовые суммы</translation></message>
    <message id="difficulty.easy"><translation>Лёгкий</translation></message>
    <message id="difficulty.medium"><translation>Средний</translation></message>
    <message id="difficulty.hard"><translation>Сложный</translation></message>
    <message id="difficulty.expert"><translation>Эксперт</translation></message>
</context>
</TS>
