<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="menu.editProfile"><translation>Profil bearbeiten</translation></message>
    <message id="menu.rate"><translation>Bewerten</translation></message>
    <message id="menu.contact"><translation>Kontakt</translation></message>
    <message id="menu.report"><translation>Melden</translation></message>
    <message id="menu.terms"><translation>Nutzungsbedingungen</translation></message>
    <message id="menu.privacy"><translation>Datenschutz</translation></message>
    <message id="social.facebook"><translation>Facebook</translation></message>
    <message id="social.instagram"><translation>Instagram</translation></message>
    <message id="social.tikTok"><translation>TikTok</translation></message>
    <message id="social.youtube"><translation>YouTube</translation></message>
    <message id="tool.share"><translation>Teilen</translation></message>
    <message id="gridlore.tagline"><translation>Ein Weg durch jedes Gitter</translation></message>
    <message id="gridlore.try"><translation>Ausprobieren</translation></message>
    <message id="coins.watchAd"><translation>Werbung ansehen</translation></message>
    <message id="update.title"><translation>Update verfügbar</translation></message>
    <message id="update.text"><translation>Im Store wartet eine neuere Version von Pelloquin.</translation></message>
    <message id="update.action"><translation>Aktualisieren</translation></message>
    <message id="report.title"><translation>Stimmt etwas nicht?</translation></message>
    <message id="report.text"><translation>Schreib es uns in einer Mail. Sie nennt dein Gerät und die Version des Spiels, und du siehst alles, bevor sie gesendet wird.</translation></message>
    <message id="report.action"><translation>Mail schreiben</translation></message>
    <message id="shareSheet.title"><translation>Pelloquin teilen</translation></message>
    <message id="shareSheet.copyText"><translation>Links kopieren</translation></message>
    <message id="shareSheet.copyPicture"><translation>Bild kopieren</translation></message>
    <message id="adCard.title"><translation>Platzhalter für Werbung</translation></message>
    <message id="adCard.text"><translation>Auf einem Handy liefe hier ein kurzes Video. Warte den Countdown ab, um die Belohnung zu erhalten.</translation></message>
    <message id="adCard.leave"><translation>Ohne Belohnung schließen</translation></message>
    <message id="adCard.collect"><translation>Abholen</translation></message>
    <message id="consent.title"><translation>Werbung und Daten</translation></message>
    <message id="consent.text"><translation>Darf das Spiel Werbung zeigen und Nutzungsstatistiken erfassen? Dieses Formular ist ein Platzhalter: Nichts verlässt diesen Computer.</translation></message>
    <message id="consent.accept"><translation>Einverstanden</translation></message>
    <message id="consent.refuse"><translation>Nein, danke</translation></message>
    <message id="coins.claim"><translation>Abholen</translation></message>
</context>
</TS>
