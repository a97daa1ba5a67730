<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="stats.title"><translation>Статистика</translation></message>
    <message id="stats.solved"><translation>Решено головоломок</translation></message>
    <message id="stats.hints"><translation>Взято подсказок</translation></message>
    <message id="stats.averageTime"><translation>Среднее время</translation></message>
    <message id="stats.bestTime"><translation>Лучшее время</translation></message>
    <message id="stats.accuracy"><translation>Точность</translation></message>
    <message id="stats.bestAccuracy"><translation>Лучшая точность</translation></message>
    <message id="stats.winStreak"><translation>Текущая серия</translation></message>
    <message id="stats.bestWinStreak"><translation>Лучшая серия</translation></message>
    <message id="stats.onlineGames"><translation>Онлайн-игры</translation></message>
    <message id="stats.timeFormat"><translation>%1&lt;size=65%&gt;м &lt;size=100%&gt;:%2&lt;size=65%&gt;с</translation></message>
    <message id="resetStats.title"><translation>Сбросить статистику?</translation></message>
    <message id="resetStats.text"><translation>Время, точность, серии и подсказки на этом уровне сложности обнулятся. Решённые головоломки и очки останутся.</translation></message>
    <message id="resetStats.action"><translation>Сбросить</translation></message>
    <message id="profile.title"><translation>Профиль</translation></message>
    <message id="profile.name"><translation>Ваше имя в рейтинге</translation></message>
    <message id="profile.animals"><translation>Животные</translation></message>
    <message id="profile.characters"><translation>Персонажи</translation></message>
    <message id="profile.save"><translation>Сохранить</translation></message>
    <message id="rankings.title"><translation>Рейтинг</translation></message>
    <message id="rankings.daily"><translation>Сегодня</translation></message>
    <message id="rankings.weekly"><translation>Неделя</translation></message>
    <message id="rankings.global"><translation>Всё время</translation></message>
    <message id="rankings.alone"><translation>Кроме вас, здесь пока никого нет. Решайте головоломки и набирайте очки.</translation></message>
    <message id="connectivity.title"><translation>Нет соединения</translation></message>
    <message id="connectivity.text"><translation>Рейтинг сейчас недоступен.</translation></message>
    <message id="connectivity.action"><translation>Повторить</translation></message>
    <message id="deleteRanking.title"><translation>Удалить ваши данные рейтинга?</translation></message>
    <message id="deleteRanking.text"><translation>Откроется письмо к нам с просьбой удалить данные. Пока вы снова не откроете рейтинг, больше ничего не отправится.</translation></message>
    <message id="deleteRanking.action"><translation>Написать письмо</translation></message>
    <message id="deleteRanking.entry"><translation>Удалить мои данные рейтинга</translation></message>
</context>
</TS>
