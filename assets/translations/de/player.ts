<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="stats.title"><translation>Statistik</translation></message>
    <message id="stats.solved"><translation>Gelöste Rätsel</translation></message>
    <message id="stats.hints"><translation>Genutzte Tipps</translation></message>
    <message id="stats.averageTime"><translation>Durchschnittszeit</translation></message>
    <message id="stats.bestTime"><translation>Bestzeit</translation></message>
    <message id="stats.accuracy"><translation>Genauigkeit</translation></message>
    <message id="stats.bestAccuracy"><translation>Beste Genauigkeit</translation></message>
    <message id="stats.winStreak"><translation>Aktuelle Serie</translation></message>
    <message id="stats.bestWinStreak"><translation>Beste Serie</translation></message>
    <message id="stats.onlineGames"><translation>Online-Spiele</translation></message>
    <message id="stats.timeFormat"><translation>%1&lt;size=65%&gt;m &lt;size=100%&gt;:%2&lt;size=65%&gt;s</translation></message>
    <message id="resetStats.title"><translation>Statistik zurücksetzen?</translation></message>
    <message id="resetStats.text"><translation>Zeiten, Genauigkeit, Serien und Tipps dieser Schwierigkeitsstufe werden auf null gesetzt. Deine gelösten Rätsel und Punkte bleiben.</translation></message>
    <message id="resetStats.action"><translation>Zurücksetzen</translation></message>
    <message id="profile.title"><translation>Profil</translation></message>
    <message id="profile.name"><translation>Dein Name in den Ranglisten</translation></message>
    <message id="profile.animals"><translation>Tiere</translation></message>
    <message id="profile.characters"><translation>Figuren</translation></message>
    <message id="profile.save"><translation>Speichern</translation></message>
    <message id="rankings.title"><translation>Ranglisten</translation></message>
    <message id="rankings.daily"><translation>Heute</translation></message>
    <message id="rankings.weekly"><translation>Diese Woche</translation></message>
    <message id="rankings.global"><translation>Gesamt</translation></message>
    <message id="rankings.alone"><translation>Außer dir steht noch niemand auf dieser Rangliste. Jedes gelöste Rätsel bringt dir hier Punkte.</translation></message>
    <message id="connectivity.title"><translation>Keine Verbindung</translation></message>
    <message id="connectivity.text"><translation>Die Ranglisten sind gerade nicht erreichbar.</translation></message>
    <message id="connectivity.action"><translation>Erneut versuchen</translation></message>
    <message id="deleteRanking.title"><translation>Deine Ranglistendaten löschen?</translation></message>
    <message id="deleteRanking.text"><translation>Dazu schreibst du uns eine Mail, die um die Löschung bittet. Bis du die Ranglisten das nächste Mal öffnest, wird nichts mehr hochgeladen.</translation></message>
    <message id="deleteRanking.action"><translation>Mail schreiben</translation></message>
    <message id="deleteRanking.entry"><translation>Meine Ranglistendaten löschen</translation></message>
</context>
</TS>
