<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="preview.badge"><translation>Vorschau</translation></message>
    <message id="multiplayer.preview"><translation>Online-Duelle gibt es noch nicht. Es wird kein Gegner gefunden.</translation></message>
    <message id="multiplayer.searching"><translation>Suche nach einem Gegner …</translation></message>
    <message id="multiplayer.paused"><translation>Suche angehalten</translation></message>
    <message id="multiplayer.matchLength"><translation>Ein Duell dauert %1 Min.</translation></message>
    <message id="multiplayer.start"><translation>Suche starten</translation></message>
    <message id="multiplayer.stop"><translation>Suche beenden</translation></message>
    <message id="submission.title"><translation>Rätsel erstellen</translation></message>
    <message id="submission.preview"><translation>Du kannst die Schritte ausprobieren, aber noch wird nichts gesendet.</translation></message>
    <message id="submission.templateTab"><translation>Vorlage</translation></message>
    <message id="submission.numbersTab"><translation>Zahlen</translation></message>
    <message id="submission.descriptionTab"><translation>Details</translation></message>
    <message id="submission.submitTab"><translation>Senden</translation></message>
    <message id="submission.templateHint"><translation>Wähle die Art deines Rätsels.</translation></message>
    <message id="submission.numbersHint"><translation>Gib die Zahlen deines Rätsels ein.</translation></message>
    <message id="submission.next"><translation>Weiter</translation></message>
    <message id="submission.name"><translation>Name</translation></message>
    <message id="submission.description"><translation>Beschreibung</translation></message>
    <message id="submission.notSent"><translation>Rätsel lassen sich noch nicht senden. Nichts von dem, was du hier eingibst, verlässt dein Telefon.</translation></message>
</context>
</TS>
