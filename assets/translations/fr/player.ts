<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="stats.title"><translation>Statistiques</translation></message>
    <message id="stats.solved"><translation>Puzzles résolus</translation></message>
    <message id="stats.hints"><translation>Indices utilisés</translation></message>
    <message id="stats.averageTime"><translation>Temps moyen</translation></message>
    <message id="stats.bestTime"><translation>Meilleur temps</translation></message>
    <message id="stats.accuracy"><translation>Précision</translation></message>
    <message id="stats.bestAccuracy"><translation>Meilleure précision</translation></message>
    <message id="stats.winStreak"><translation>Série en cours</translation></message>
    <message id="stats.bestWinStreak"><translation>Meilleure série</translation></message>
    <message id="stats.onlineGames"><translation>Parties en ligne</translation></message>
    <message id="stats.timeFormat"><translation>%1&lt;size=65%&gt;min &lt;size=100%&gt;%2&lt;size=65%&gt;s</translation></message>
    <message id="resetStats.title"><translation>Réinitialiser ces statistiques ?</translation></message>
    <message id="resetStats.text"><translation>Les temps, la précision, les séries et les indices de cette difficulté reviennent à zéro. Vos puzzles résolus et vos points restent.</translation></message>
    <message id="resetStats.action"><translation>Réinitialiser</translation></message>
    <message id="profile.title"><translation>Profil</translation></message>
    <message id="profile.name"><translation>Votre nom dans les classements</translation></message>
    <message id="profile.animals"><translation>Animaux</translation></message>
    <message id="profile.characters"><translation>Personnages</translation></message>
    <message id="profile.save"><translation>Enregistrer</translation></message>
    <message id="rankings.title"><translation>Classements</translation></message>
    <message id="rankings.daily"><translation>Aujourd'hui</translation></message>
    <message id="rankings.weekly"><translation>Semaine</translation></message>
    <message id="rankings.global"><translation>Général</translation></message>
    <message id="rankings.alone"><translation>Personne d'autre n'est encore dans ce classement. Chaque puzzle résolu vous y rapporte des points.</translation></message>
    <message id="connectivity.title"><translation>Pas de connexion</translation></message>
    <message id="connectivity.text"><translation>Impossible d'accéder aux classements pour le moment.</translation></message>
    <message id="connectivity.action"><translation>Réessayer</translation></message>
    <message id="deleteRanking.title"><translation>Supprimer vos données de classement ?</translation></message>
    <message id="deleteRanking.text"><translation>Cela prépare un e-mail qui nous demande de les supprimer. Plus rien n'est envoyé avant que vous ne rouvriez les classements.</translation></message>
    <message id="deleteRanking.action"><translation>Écrire l'e-mail</translation></message>
    <message id="deleteRanking.entry"><translation>Supprimer mes données de classement</translation></message>
</context>
</TS>
