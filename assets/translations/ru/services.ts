<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="menu.editProfile"><translation>Профиль</translation></message>
    <message id="menu.rate"><translation>Оценить</translation></message>
    <message id="menu.contact"><translation>Связаться</translation></message>
    <message id="menu.report"><translation>Сообщить</translation></message>
    <message id="menu.terms"><translation>Условия использования</translation></message>
    <message id="menu.privacy"><translation>Конфиденциальность</translation></message>
    <message id="social.facebook"><translation>Facebook</translation></message>
    <message id="social.instagram"><translation>Instagram</translation></message>
    <message id="social.tikTok"><translation>TikTok</translation></message>
    <message id="social.youtube"><translation>YouTube</translation></message>
    <message id="tool.share"><translation>Поделиться</translation></message>
    <message id="gridlore.tagline"><translation>Один путь через каждую сетку</translation></message>
    <message id="gridlore.try"><translation>Попробовать</translation></message>
    <message id="coins.watchAd"><translation>Смотреть рекламу</translation></message>
    <message id="update.title"><translation>Доступно обновление</translation></message>
    <message id="update.text"><translation>В магазине приложений ждёт новая версия Pelloquin.</translation></message>
    <message id="update.action"><translation>Обновить</translation></message>
    <message id="report.title"><translation>Что-то не так?</translation></message>
    <message id="report.text"><translation>Расскажите нам в письме. В нём будут указаны ваше устройство и версия игры, и вы увидите всё до отправки.</translation></message>
    <message id="report.action"><translation>Написать письмо</translation></message>
    <message id="shareSheet.title"><translation>Поделиться Pelloquin</translation></message>
    <message id="shareSheet.copyText"><translation>Копировать ссылки</translation></message>
    <message id="shareSheet.copyPicture"><translation>Копировать картинку</translation></message>
    <message id="adCard.title"><translation>Здесь будет реклама</translation></message>
    <message id="adCard.text"><translation>На телефоне здесь шло бы короткое видео. Дождитесь конца отсчёта, чтобы получить награду.</translation></message>
    <message id="adCard.leave"><translation>Закрыть без награды</translation></message>
    <message id="adCard.collect"><translation>Забрать</translation></message>
    <message id="consent.title"><translation>Реклама и данные</translation></message>
    <message id="consent.text"><translation>Разрешить игре показывать рекламу и собирать статистику использования? Это лишь образец формы: ничто не покидает этот компьютер.</translation></message>
    <message id="consent.accept"><translation>Принимаю</translation></message>
    <message id="consent.refuse"><translation>Нет, спасибо</translation></message>
    <message id="coins.claim"><translation>Забрать</translation></message>
</context>
</TS>
