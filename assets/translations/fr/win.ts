<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="win.headline.2"><translation>Bien joué !</translation></message>
    <message id="win.headline.3"><translation>Dans le mille !</translation></message>
    <message id="win.headline.4"><translation>Bien vu !</translation></message>
    <message id="win.headline.5"><translation>Superbe !</translation></message>
    <message id="win.reward"><translation>Votre récompense pour ce puzzle</translation></message>
    <message id="win.dailyDone"><translation>Puzzle du jour résolu</translation></message>
    <message id="win.dailySkipped"><translation>Puzzle du jour terminé</translation></message>
    <message id="win.difficulty"><translation>Difficulté</translation></message>
    <message id="win.pointsWon"><translation>Points gagnés</translation></message>
    <message id="win.totalPoints"><translation>Total des points</translation></message>
    <message id="win.challenges"><translation>Défis</translation></message>
    <message id="win.claimChallenges"><translation>Récompenses</translation></message>
    <message id="win.allLevels.1"><translation>Tous les niveaux résolus !</translation></message>
    <message id="win.allLevels.2"><translation>Catégorie terminée !</translation></message>
    <message id="win.allLevelsText"><translation>Vous avez résolu tous les niveaux de cette catégorie. Essayez les puzzles sans fin ou le puzzle du jour pour continuer.</translation></message>
    <message id="win.chooseDifficulty"><translation>Choisissez une difficulté</translation></message>
</context>
</TS>
