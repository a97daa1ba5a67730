<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Сумма каждой строки должна равняться числу слева. Обведите карандашом 4 и 5 — это 9.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Теперь возьмите ластик.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Строка готова, только когда каждая цифра обведена или стёрта. Сотрите 8 и 6.</translation></message>
    <message id="tutorial-numberssum.erase-second"><translation>Здесь 1 + 2 = 3. Сотрите 7 и 9, а затем снова возьмите карандаш.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Обведите цифры, которые в сумме дают 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Числа сверху — суммы столбцов. Обведите 4 и 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Ещё раз возьмите ластик.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Сотрите оставшиеся цифры.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Все строки и столбцы сошлись. Отлично!</translation></message>
</context>
</TS>
