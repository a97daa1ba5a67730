<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Нажмите на цифры, которые в сумме дают число слева.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Теперь возьмите ластик.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Сотрите цифры, которые не входят в сумму.</translation></message>
    <message id="tutorial-numberssum.to-pencil"><translation>Снова возьмите карандаш.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Обведите цифры, которые в сумме дают 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Числа сверху — суммы столбцов. Обведите 4 и 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Ещё раз возьмите ластик.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Сотрите оставшиеся цифры.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Все строки и столбцы сошлись. Отлично!</translation></message>
</context>
</TS>
