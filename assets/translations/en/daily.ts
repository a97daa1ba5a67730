<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="daily.tile"><translation>Daily</translation></message>
    <message id="daily.title"><translation>Daily puzzles</translation></message>
    <message id="daily.play"><translation>Play</translation></message>
    <message id="daily.puzzleOf"><translation>The puzzle of %2 %1</translation></message>
    <message id="daily.firstDay"><translation>1</translation></message>
    <message id="daily.solved"><translation>You solved the puzzle of %2 %1</translation></message>
    <message id="daily.allSolved"><translation>Every puzzle so far is solved. Come back tomorrow for the next!</translation></message>
    <message id="daily.sunday"><translation>S</translation></message>
    <message id="daily.monday"><translation>M</translation></message>
    <message id="daily.tuesday"><translation>T</translation></message>
    <message id="daily.wednesday"><translation>W</translation></message>
    <message id="daily.thursday"><translation>T</translation></message>
    <message id="daily.friday"><translation>F</translation></message>
    <message id="daily.saturday"><translation>S</translation></message>
    <message id="month.january"><translation>January</translation></message>
    <message id="month.february"><translation>February</translation></message>
    <message id="month.march"><translation>March</translation></message>
    <message id="month.april"><translation>April</translation></message>
    <message id="month.may"><translation>May</translation></message>
    <message id="month.june"><translation>June</translation></message>
    <message id="month.july"><translation>July</translation></message>
    <message id="month.august"><translation>August</translation></message>
    <message id="month.september"><translation>September</translation></message>
    <message id="month.october"><translation>October</translation></message>
    <message id="month.november"><translation>November</translation></message>
    <message id="month.december"><translation>December</translation></message>
    <message id="awards.title"><translation>Trophies</translation></message>
</context>
</TS>
