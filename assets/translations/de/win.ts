<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="win.headline.2"><translation>Gut gemacht!</translation></message>
    <message id="win.headline.3"><translation>Volltreffer!</translation></message>
    <message id="win.headline.4"><translation>Scharfsinnig!</translation></message>
    <message id="win.headline.5"><translation>Großartig!</translation></message>
    <message id="win.reward"><translation>Deine Belohnung fürs Lösen</translation></message>
    <message id="win.dailyDone"><translation>Tagesrätsel gelöst</translation></message>
    <message id="win.dailySkipped"><translation>Tagesrätsel erledigt</translation></message>
    <message id="win.difficulty"><translation>Schwierigkeit</translation></message>
    <message id="win.pointsWon"><translation>Gewonnene Punkte</translation></message>
    <message id="win.totalPoints"><translation>Punkte gesamt</translation></message>
    <message id="win.challenges"><translation>Aufgaben</translation></message>
    <message id="win.claimChallenges"><translation>Belohnungen</translation></message>
    <message id="win.allLevels.1"><translation>Alle Level gelöst!</translation></message>
    <message id="win.allLevels.2"><translation>Kategorie geschafft!</translation></message>
    <message id="win.allLevelsText"><translation>Du hast alle Level dieser Kategorie gelöst. Probier als Nächstes die Endlos-Rätsel oder das Tagesrätsel.</translation></message>
    <message id="win.chooseDifficulty"><translation>Wähle eine Schwierigkeit</translation></message>
</context>
</TS>
