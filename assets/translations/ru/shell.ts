<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="welcome.tagline"><translation>Маленькие головоломки для острого ума. Не торопитесь.</translation></message>
    <message id="welcome.getStarted"><translation>Начать</translation></message>
    <message id="welcome.play"><translation>Играть</translation></message>
    <message id="alert.noInternetConnection"><translation>Нет подключения к интернету</translation></message>
    <message id="alert.adsAreLoading"><translation>Реклама ещё загружается</translation></message>
    <message id="alert.thankYou"><translation>Спасибо!</translation></message>
    <message id="alert.hintLocked"><translation>Сначала откройте подсказку</translation></message>
    <message id="alert.noSpinsAvailable"><translation>Вращений не осталось</translation></message>
    <message id="alert.issueReported"><translation>Спасибо за сообщение</translation></message>
    <message id="alert.usernameMissing"><translation>Введите имя</translation></message>
    <message id="alert.usernameTooShort"><translation>Слишком короткое имя</translation></message>
    <message id="alert.profileUpdated"><translation>Профиль сохранён</translation></message>
    <message id="alert.rewardGranted"><translation>Награда получена</translation></message>
    <message id="alert.profileNotSaved"><translation>Не удалось сохранить профиль</translation></message>
    <message id="alert.linkNotOpened"><translation>Не удалось открыть ссылку</translation></message>
    <message id="alert.pleaseTryAgain"><translation>Попробуйте ещё раз.</translation></message>
    <message id="alert.comeBackInFewHours"><translation>Возвращайтесь через несколько часов.</translation></message>
    <message id="alert.minimumThreeCharacters"><translation>Используйте не меньше трёх символов.</translation></message>
    <message id="menu.moreGames"><translation>Другие игры</translation></message>
    <message id="gridlore.alsoByUs"><translation>От создателей Pelloquin</translation></message>
    <message id="gridlore.name"><translation>Gridlore</translation></message>
    <message id="gridlore.pitch"><translation>Найдите единственный путь через каждую сетку. Спокойные логические головоломки без единого вычисления.</translation></message>
</context>
</TS>
