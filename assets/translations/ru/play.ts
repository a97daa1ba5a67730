<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="home.play"><translation>Играть</translation></message>
    <message id="home.solved"><translation>Решено</translation></message>
    <message id="home.crossMath"><translation>Сделайте все равенства верными</translation></message>
    <message id="home.sticks"><translation>Переложите спичку, исправьте пример</translation></message>
    <message id="home.numbersSum"><translation>Оставьте цифры, дающие сумму</translation></message>
    <message id="home.interactiveCalculation"><translation>Получите число из шести других</translation></message>
    <message id="home.calculation"><translation>Что на самом деле значат знаки?</translation></message>
    <message id="home.series"><translation>Какое число будет следующим?</translation></message>
    <message id="home.numericalPatterns"><translation>Найдите правило в фигуре</translation></message>
    <message id="home.specialPuzzles"><translation>Думайте нестандартно</translation></message>
    <message id="play.level"><translation>Уровень %1</translation></message>
    <message id="play.author"><translation>Автор головоломки: %1</translation></message>
    <message id="play.daily"><translation>Головоломка за %1 %2</translation></message>
    <message id="tool.help"><translation>Помощь</translation></message>
    <message id="tool.hint"><translation>Подсказка</translation></message>
    <message id="tool.skip"><translation>Пропуск</translation></message>
    <message id="resume.title"><translation>Продолжить игру?</translation></message>
    <message id="resume.text"><translation>У вас есть незаконченная головоломка этого уровня сложности.</translation></message>
    <message id="resume.resume"><translation>Продолжить</translation></message>
    <message id="resume.newGame"><translation>Новая игра</translation></message>
    <message id="skip.title"><translation>Пропустить головоломку?</translation></message>
    <message id="skip.text"><translation>Вы перейдёте к следующей, но не получите за эту монет.</translation></message>
    <message id="skip.confirm"><translation>Пропустить</translation></message>
    <message id="help.title"><translation>Нужна помощь?</translation></message>
    <message id="help.text"><translation>Заплатите один раз и смотрите сколько угодно.</translation></message>
    <message id="help.hint"><translation>Подсказка</translation></message>
    <message id="help.solution"><translation>Решение</translation></message>
    <message id="coins.title"><translation>Больше монет</translation></message>
    <message id="win.solved"><translation>Блестяще!</translation></message>
    <message id="win.skipped"><translation>Пропущено</translation></message>
    <message id="win.newGame"><translation>Новая игра</translation></message>
    <message id="win.home"><translation>На главную</translation></message>
    <message id="tool.undo"><translation>Отменить</translation></message>
</context>
</TS>
