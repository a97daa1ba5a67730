<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="settings.title"><translation>Einstellungen</translation></message>
    <message id="settings.whilePlaying"><translation>Beim Spielen</translation></message>
    <message id="settings.soundAndTouch"><translation>Ton und Vibration</translation></message>
    <message id="settings.language"><translation>Sprache</translation></message>
    <message id="settings.divisionSign"><translation>Geteiltzeichen</translation></message>
    <message id="settings.reminders"><translation>Erinnerungen</translation></message>
    <message id="option.timer"><translation>Timer anzeigen</translation></message>
    <message id="option.difficulty"><translation>Schwierigkeit anzeigen</translation></message>
    <message id="option.skipConfirmation"><translation>Vor dem Überspringen fragen</translation></message>
    <message id="option.sound"><translation>Ton</translation></message>
    <message id="option.haptics"><translation>Vibration</translation></message>
    <message id="option.theme"><translation>Helles Design</translation></message>
    <message id="option.autoCheck"><translation>Antworten automatisch prüfen</translation></message>
    <message id="divisionSign.question"><translation>Wie schreibst du eine Division?</translation></message>
    <message id="divisionSign.save"><translation>Speichern</translation></message>
    <message id="colors.title"><translation>Farben</translation></message>
    <message id="colors.system"><translation>Designfarbe</translation></message>
    <message id="settings.privacy"><translation>Datenschutz</translation></message>
</context>
</TS>
