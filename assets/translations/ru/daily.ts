<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="daily.tile"><translation>Ежедневно</translation></message>
    <message id="daily.title"><translation>Головоломки дня</translation></message>
    <message id="daily.play"><translation>Играть</translation></message>
    <message id="daily.puzzleOf"><translation>Головоломка за %1 %2</translation></message>
    <message id="daily.firstDay"><translation>1</translation></message>
    <message id="daily.solved"><translation>Вы решили головоломку за %1 %2</translation></message>
    <message id="daily.allSolved"><translation>Все головоломки на сегодня решены. Возвращайтесь завтра за новой!</translation></message>
    <message id="daily.sunday"><translation>Вс</translation></message>
    <message id="daily.monday"><translation>Пн</translation></message>
    <message id="daily.tuesday"><translation>Вт</translation></message>
    <message id="daily.wednesday"><translation>Ср</translation></message>
    <message id="daily.thursday"><translation>Чт</translation></message>
    <message id="daily.friday"><translation>Пт</translation></message>
    <message id="daily.saturday"><translation>Сб</translation></message>
    <message id="month.january"><translation>Январь</translation></message>
    <message id="month.february"><translation>Февраль</translation></message>
    <message id="month.march"><translation>Март</translation></message>
    <message id="month.april"><translation>Апрель</translation></message>
    <message id="month.may"><translation>Май</translation></message>
    <message id="month.june"><translation>Июнь</translation></message>
    <message id="month.july"><translation>Июль</translation></message>
    <message id="month.august"><translation>Август</translation></message>
    <message id="month.september"><translation>Сентябрь</translation></message>
    <message id="month.october"><translation>Октябрь</translation></message>
    <message id="month.november"><translation>Ноябрь</translation></message>
    <message id="month.december"><translation>Декабрь</translation></message>
    <message id="awards.title"><translation>Трофеи</translation></message>
</context>
</TS>
