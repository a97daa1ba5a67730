<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="reminders.channel.name"><translation>Erinnerungen</translation></message>
    <message id="reminders.channel.description"><translation>Tagesrätsel, Gratis-Münzen und ab und zu ein freundlicher Stups</translation></message>
    <message id="reminders.retention1.title"><translation>Deine Zahlen vermissen dich</translation></message>
    <message id="reminders.retention1.text1"><translation>Ein schnelles Rätsel dauert zwei Minuten. Dein Kopf wird es dir danken.</translation></message>
    <message id="reminders.retention1.text2"><translation>Ein neues Kreuzrechnen wartet auf einen klugen Kopf. Also auf dich.</translation></message>
    <message id="reminders.retention2.title"><translation>Schon eine ganze Woche?</translation></message>
    <message id="reminders.retention2.text"><translation>Sieben neue Tagesrätsel haben sich angesammelt. Komm und löse eins.</translation></message>
    <message id="reminders.retention3.title"><translation>Wir haben dir den Platz warmgehalten</translation></message>
    <message id="reminders.retention3.text"><translation>Zwei Wochen voller Rätsel warten, und deine Münzen liegen genau da, wo du sie gelassen hast.</translation></message>
    <message id="reminders.retention4.title"><translation>Ein Monat, null Rätsel</translation></message>
    <message id="reminders.retention4.text"><translation>Fang mit einem leichten wieder an und sieh, wie schnell es zurückkommt.</translation></message>
    <message id="reminders.morning1.title"><translation>Guten Morgen!</translation></message>
    <message id="reminders.morning1.text"><translation>Starte den Tag mit einem Rätsel: Kaffee optional, Zahlen Pflicht.</translation></message>
    <message id="reminders.morning2.title"><translation>Wärm deinen Kopf auf</translation></message>
    <message id="reminders.morning2.text"><translation>Ein Kreuzrechnen ist die perfekte Morgengymnastik.</translation></message>
    <message id="reminders.morning3.title"><translation>Morgen, Rätselfan</translation></message>
    <message id="reminders.morning3.text"><translation>Das heutige Tagesrätsel ist bereit. Schaffst du es vor dem Mittagessen?</translation></message>
    <message id="reminders.midday1.title"><translation>Mittagspause?</translation></message>
    <message id="reminders.midday1.text"><translation>Tausch das Scrollen gegen eine schnelle Runde Zahlensummen.</translation></message>
    <message id="reminders.midday2.title"><translation>Fünf Minuten für dich</translation></message>
    <message id="reminders.midday2.text"><translation>Ein Rätsel, ein kleiner Sieg, und erfrischt zurück in den Tag.</translation></message>
    <message id="reminders.midday3.title"><translation>Halbzeit für heute</translation></message>
    <message id="reminders.midday3.text"><translation>Leg ein oder zwei Streichhölzer um und mach die Gleichung richtig.</translation></message>
    <message id="reminders.evening1.title"><translation>Mit Zahlen zur Ruhe kommen</translation></message>
    <message id="reminders.evening1.text"><translation>Beende den Tag mit einem Erfolg: Ein ruhiges Rätsel wartet.</translation></message>
    <message id="reminders.evening2.title"><translation>Noch eins vor dem Schlafengehen?</translation></message>
    <message id="reminders.evening2.text"><translation>Erreiche die Zielzahl mit sechs Kacheln und vier Rechenzeichen. Schlaf mit einem gelösten Rätsel ein.</translation></message>
    <message id="reminders.evening3.title"><translation>Deine Aufgaben warten</translation></message>
    <message id="reminders.evening3.text"><translation>Erfülle heute Abend eine Aufgabe und hol dir ihre Münzen.</translation></message>
    <message id="reminders.today1.title"><translation>Das heutige Rätsel ist noch offen</translation></message>
    <message id="reminders.today1.text"><translation>Du hast noch Zeit, das heutige Tagesrätsel vor Mitternacht zu lösen.</translation></message>
    <message id="reminders.today2.title"><translation>Lass den Tag nicht einfach verstreichen</translation></message>
    <message id="reminders.today2.text"><translation>Löse das heutige Rätsel und rück der Trophäe dieses Monats einen Tag näher.</translation></message>
    <message id="reminders.rewardMorning.title"><translation>Deine Tagesbelohnung ist bereit</translation></message>
    <message id="reminders.rewardMorning.text"><translation>Guten Morgen! Gratis-Münzen warten auf dich.</translation></message>
    <message id="reminders.rewardMidday.title"><translation>Gratis-Münzen!</translation></message>
    <message id="reminders.rewardMidday.text1"><translation>Deine Tagesbelohnung ist wieder da. Tippe, um sie abzuholen.</translation></message>
    <message id="reminders.rewardMidday.text2"><translation>Eine neue Tagesbelohnung ist da. Hol sie dir und gib sie für Tipps aus.</translation></message>
    <message id="reminders.rewardEvening.title"><translation>Lass deine Münzen nicht liegen</translation></message>
    <message id="reminders.rewardEvening.text"><translation>Deine Tagesbelohnung ist bereit. Hol sie dir, bevor der Tag vorbei ist.</translation></message>
    <message id="reminders.requestTitle"><translation>Verpasse kein Rätsel</translation></message>
    <message id="reminders.requestText"><translation>Erlaube Benachrichtigungen, dann sagen wir dir, wenn das Tagesrätsel und deine Gratis-Münzen bereit sind. Ein paar am Tag, nie mehr.</translation></message>
    <message id="reminders.requestAction"><translation>Einschalten</translation></message>
</context>
</TS>
