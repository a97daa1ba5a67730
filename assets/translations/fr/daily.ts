<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="daily.tile"><translation>Du jour</translation></message>
    <message id="daily.title"><translation>Puzzles du jour</translation></message>
    <message id="daily.play"><translation>Jouer</translation></message>
    <message id="daily.puzzleOf"><translation>Le puzzle du %1 %2</translation></message>
    <message id="daily.firstDay"><translation>1er</translation></message>
    <message id="daily.solved"><translation>Vous avez résolu le puzzle du %1 %2</translation></message>
    <message id="daily.allSolved"><translation>Tous les puzzles parus sont résolus. Revenez demain pour le suivant !</translation></message>
    <message id="daily.sunday"><translation>D</translation></message>
    <message id="daily.monday"><translation>L</translation></message>
    <message id="daily.tuesday"><translation>M</translation></message>
    <message id="daily.wednesday"><translation>M</translation></message>
    <message id="daily.thursday"><translation>J</translation></message>
    <message id="daily.friday"><translation>V</translation></message>
    <message id="daily.saturday"><translation>S</translation></message>
    <message id="month.january"><translation>janvier</translation></message>
    <message id="month.february"><translation>février</translation></message>
    <message id="month.march"><translation>mars</translation></message>
    <message id="month.april"><translation>avril</translation></message>
    <message id="month.may"><translation>mai</translation></message>
    <message id="month.june"><translation>juin</translation></message>
    <message id="month.july"><translation>juillet</translation></message>
    <message id="month.august"><translation>août</translation></message>
    <message id="month.september"><translation>septembre</translation></message>
    <message id="month.october"><translation>octobre</translation></message>
    <message id="month.november"><translation>novembre</translation></message>
    <message id="month.december"><translation>décembre</translation></message>
    <message id="awards.title"><translation>Trophées</translation></message>
</context>
</TS>
