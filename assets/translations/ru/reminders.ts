<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="reminders.channel.name"><translation>Напоминания</translation></message>
    <message id="reminders.channel.description"><translation>Головоломки дня, бесплатные монеты и иногда дружеские напоминания</translation></message>
    <message id="reminders.retention1.title"><translation>Числа по вам скучают</translation></message>
    <message id="reminders.retention1.text1"><translation>Одна быстрая головоломка — всего две минуты. Мозг скажет спасибо.</translation></message>
    <message id="reminders.retention1.text2"><translation>Новый математический кроссворд ждёт умного игрока. То есть вас.</translation></message>
    <message id="reminders.retention2.title"><translation>Уже целая неделя?</translation></message>
    <message id="reminders.retention2.text"><translation>Накопилось семь новых головоломок дня. Заходите решить хотя бы одну.</translation></message>
    <message id="reminders.retention3.title"><translation>Ваше место никто не занял</translation></message>
    <message id="reminders.retention3.text"><translation>Вас ждут головоломки за две недели, а монеты лежат там же, где вы их оставили.</translation></message>
    <message id="reminders.retention4.title"><translation>Месяц без головоломок</translation></message>
    <message id="reminders.retention4.text"><translation>Начните снова с лёгкой и увидите, как быстро всё вернётся.</translation></message>
    <message id="reminders.morning1.title"><translation>Доброе утро!</translation></message>
    <message id="reminders.morning1.text"><translation>Начните день с головоломки: кофе по желанию, числа обязательно.</translation></message>
    <message id="reminders.morning2.title"><translation>Разомните мозг</translation></message>
    <message id="reminders.morning2.text"><translation>Математический кроссворд — идеальная утренняя зарядка.</translation></message>
    <message id="reminders.morning3.title"><translation>Доброе утро, знаток головоломок</translation></message>
    <message id="reminders.morning3.text"><translation>Головоломка дня уже готова. Успеете решить её до обеда?</translation></message>
    <message id="reminders.midday1.title"><translation>Обеденный перерыв?</translation></message>
    <message id="reminders.midday1.text"><translation>Отложите ленту новостей и сыграйте партию в «Числовые суммы».</translation></message>
    <message id="reminders.midday2.title"><translation>Пять минут для себя</translation></message>
    <message id="reminders.midday2.text"><translation>Одна головоломка, одна маленькая победа — и снова за дела с новыми силами.</translation></message>
    <message id="reminders.midday3.title"><translation>Полдня позади</translation></message>
    <message id="reminders.midday3.text"><translation>Переложите спичку-другую и сделайте равенство верным.</translation></message>
    <message id="reminders.evening1.title"><translation>Отдохните с числами</translation></message>
    <message id="reminders.evening1.text"><translation>Завершите день победой: вас ждёт спокойная головоломка.</translation></message>
    <message id="reminders.evening2.title"><translation>Ещё одну перед сном?</translation></message>
    <message id="reminders.evening2.text"><translation>Получите нужное число из шести плиток и четырёх знаков. И спите с решённой головоломкой.</translation></message>
    <message id="reminders.evening3.title"><translation>Вас ждут задания</translation></message>
    <message id="reminders.evening3.text"><translation>Выполните задание сегодня вечером и заберите монеты.</translation></message>
    <message id="reminders.today1.title"><translation>Головоломка дня ещё ждёт</translation></message>
    <message id="reminders.today1.text"><translation>До полуночи ещё есть время решить сегодняшнюю головоломку дня.</translation></message>
    <message id="reminders.today2.title"><translation>Не упустите сегодняшний день</translation></message>
    <message id="reminders.today2.text"><translation>Решите сегодняшнюю головоломку, и трофей этого месяца станет на день ближе.</translation></message>
    <message id="reminders.rewardMorning.title"><translation>Ежедневная награда готова</translation></message>
    <message id="reminders.rewardMorning.text"><translation>Доброе утро! Вас ждут бесплатные монеты.</translation></message>
    <message id="reminders.rewardMidday.title"><translation>Бесплатные монеты!</translation></message>
    <message id="reminders.rewardMidday.text1"><translation>Ежедневная награда снова доступна. Коснитесь, чтобы забрать.</translation></message>
    <message id="reminders.rewardMidday.text2"><translation>Пришла новая ежедневная награда. Заберите её и потратьте на подсказки.</translation></message>
    <message id="reminders.rewardEvening.title"><translation>Не забудьте свои монеты</translation></message>
    <message id="reminders.rewardEvening.text"><translation>Ежедневная награда готова. Заберите её, пока день не закончился.</translation></message>
    <message id="reminders.requestTitle"><translation>Не пропускайте головоломки</translation></message>
    <message id="reminders.requestText"><translation>Разрешите уведомления, и мы подскажем, когда готовы головоломка дня и бесплатные монеты. Несколько в день, не больше.</translation></message>
    <message id="reminders.requestAction"><translation>Включить напоминания</translation></message>
</context>
</TS>
