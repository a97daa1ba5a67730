<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="welcome.tagline"><translation>Kleine Rätsel für einen klaren Kopf. Lass dir Zeit.</translation></message>
    <message id="welcome.getStarted"><translation>Los geht’s</translation></message>
    <message id="welcome.play"><translation>Spielen</translation></message>
    <message id="alert.noInternetConnection"><translation>Keine Internetverbindung</translation></message>
    <message id="alert.adsAreLoading"><translation>Die Werbung lädt noch</translation></message>
    <message id="alert.thankYou"><translation>Danke!</translation></message>
    <message id="alert.hintLocked"><translation>Schalte zuerst den Tipp frei</translation></message>
    <message id="alert.noSpinsAvailable"><translation>Keine Drehungen mehr</translation></message>
    <message id="alert.issueReported"><translation>Danke für deine Meldung</translation></message>
    <message id="alert.usernameMissing"><translation>Bitte gib einen Namen ein</translation></message>
    <message id="alert.usernameTooShort"><translation>Der Name ist zu kurz</translation></message>
    <message id="alert.profileUpdated"><translation>Profil gespeichert</translation></message>
    <message id="alert.rewardGranted"><translation>Belohnung erhalten</translation></message>
    <message id="alert.profileNotSaved"><translation>Das Profil konnte nicht gespeichert werden</translation></message>
    <message id="alert.linkNotOpened"><translation>Der Link ließ sich nicht öffnen</translation></message>
    <message id="alert.pleaseTryAgain"><translation>Bitte versuch es noch einmal.</translation></message>
    <message id="alert.comeBackInFewHours"><translation>Komm in ein paar Stunden wieder.</translation></message>
    <message id="alert.minimumThreeCharacters"><translation>Verwende mindestens drei Zeichen.</translation></message>
    <message id="menu.moreGames"><translation>Mehr Spiele</translation></message>
    <message id="gridlore.alsoByUs"><translation>Von den Machern von Pelloquin</translation></message>
    <message id="gridlore.name"><translation>Gridlore</translation></message>
    <message id="gridlore.pitch"><translation>Finde den einen Weg durch jedes Gitter. Ruhige Logikrätsel, ganz ohne Rechnen.</translation></message>
</context>
</TS>
