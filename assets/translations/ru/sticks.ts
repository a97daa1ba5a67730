<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Осталось ходов: %1</translation></message>
    <message id="sticks.reset"><translation>Сброс</translation></message>
    <message id="sticks.howToMove"><translation>Перетащите спичку на любое свободное место — в цифре или в знаке. Только знак равенства остаётся как есть.</translation></message>
    <message id="sticks.howToTakeBack"><translation>Передумали? Верните спичку на место, и ход снова ваш, или нажмите «Сброс», чтобы начать заново.</translation></message>
</context>
</TS>
