<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="preview.badge"><translation>Скоро</translation></message>
    <message id="multiplayer.preview"><translation>Онлайн-матчей пока нет. Соперник не найдётся.</translation></message>
    <message id="multiplayer.searching"><translation>Ищем соперника…</translation></message>
    <message id="multiplayer.paused"><translation>Поиск остановлен</translation></message>
    <message id="multiplayer.matchLength"><translation>Матч длится %1 мин.</translation></message>
    <message id="multiplayer.start"><translation>Начать поиск</translation></message>
    <message id="multiplayer.stop"><translation>Остановить поиск</translation></message>
    <message id="submission.title"><translation>Своя головоломка</translation></message>
    <message id="submission.preview"><translation>Шаги можно опробовать, но пока ничего не отправляется.</translation></message>
    <message id="submission.templateTab"><translation>Шаблон</translation></message>
    <message id="submission.numbersTab"><translation>Числа</translation></message>
    <message id="submission.descriptionTab"><translation>Детали</translation></message>
    <message id="submission.submitTab"><translation>Отправка</translation></message>
    <message id="submission.templateHint"><translation>Выберите, какую головоломку составить.</translation></message>
    <message id="submission.numbersHint"><translation>Введите числа вашей головоломки.</translation></message>
    <message id="submission.next"><translation>Далее</translation></message>
    <message id="submission.name"><translation>Название</translation></message>
    <message id="submission.description"><translation>Описание</translation></message>
    <message id="submission.notSent"><translation>Отправлять головоломки пока нельзя. Ничто из введённого здесь не покидает ваш телефон.</translation></message>
</context>
</TS>
