<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="roulette.title"><translation>Колесо</translation></message>
    <message id="roulette.spinsLeft"><translation>Осталось вращений</translation></message>
    <message id="roulette.spin"><translation>Крутить колесо</translation></message>
    <message id="roulette.spinWithAd"><translation>Крутить за рекламу</translation></message>
    <message id="roulette.howSpinsCome"><translation>Ежедневная награда приносит бесплатные вращения. Вращения за рекламу возвращаются каждые несколько часов.</translation></message>
    <message id="roulette.won"><translation>Ваш выигрыш</translation></message>
    <message id="roulette.multiply"><translation>Посмотрите короткую рекламу, чтобы его умножить.</translation></message>
    <message id="dailyReward.title"><translation>Ежедневная награда</translation></message>
    <message id="dailyReward.text"><translation>Спасибо, что играете сегодня. Возвращайтесь завтра за новой.</translation></message>
    <message id="dailyReward.coins"><translation>Монеты</translation></message>
    <message id="dailyReward.spins"><translation>Вращения</translation></message>
    <message id="rateUs.title"><translation>Нравится Pelloquin?</translation></message>
    <message id="rateUs.text"><translation>Коснитесь звезды, чтобы оценить игру.</translation></message>
    <message id="feedback.title"><translation>Что нам улучшить?</translation></message>
    <message id="feedback.text"><translation>Напишите нам, что стоит улучшить. Мы читаем каждое письмо.</translation></message>
    <message id="feedback.action"><translation>Написать нам</translation></message>
</context>
</TS>
