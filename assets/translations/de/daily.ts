<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="daily.tile"><translation>Tagesrätsel</translation></message>
    <message id="daily.title"><translation>Tagesrätsel</translation></message>
    <message id="daily.play"><translation>Spielen</translation></message>
    <message id="daily.puzzleOf"><translation>Das Rätsel vom %1. %2</translation></message>
    <message id="daily.firstDay"><translation>1</translation></message>
    <message id="daily.solved"><translation>Du hast das Rätsel vom %1. %2 gelöst</translation></message>
    <message id="daily.allSolved"><translation>Alle bisherigen Rätsel sind gelöst. Komm morgen für das nächste wieder!</translation></message>
    <message id="daily.sunday"><translation>So</translation></message>
    <message id="daily.monday"><translation>Mo</translation></message>
    <message id="daily.tuesday"><translation>Di</translation></message>
    <message id="daily.wednesday"><translation>Mi</translation></message>
    <message id="daily.thursday"><translation>Do</translation></message>
    <message id="daily.friday"><translation>Fr</translation></message>
    <message id="daily.saturday"><translation>Sa</translation></message>
    <message id="month.january"><translation>Januar</translation></message>
    <message id="month.february"><translation>Februar</translation></message>
    <message id="month.march"><translation>März</translation></message>
    <message id="month.april"><translation>April</translation></message>
    <message id="month.may"><translation>Mai</translation></message>
    <message id="month.june"><translation>Juni</translation></message>
    <message id="month.july"><translation>Juli</translation></message>
    <message id="month.august"><translation>August</translation></message>
    <message id="month.september"><translation>September</translation></message>
    <message id="month.october"><translation>Oktober</translation></message>
    <message id="month.november"><translation>November</translation></message>
    <message id="month.december"><translation>Dezember</translation></message>
    <message id="awards.title"><translation>Trophäen</translation></message>
</context>
</TS>
