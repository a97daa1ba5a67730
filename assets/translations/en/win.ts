<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="win.headline.2"><translation>Well done!</translation></message>
    <message id="win.headline.3"><translation>Nailed it!</translation></message>
    <message id="win.headline.4"><translation>Sharp thinking!</translation></message>
    <message id="win.headline.5"><translation>Superb!</translation></message>
    <message id="win.reward"><translation>Your reward for solving it</translation></message>
    <message id="win.dailyDone"><translation>Daily puzzle solved</translation></message>
    <message id="win.dailySkipped"><translation>Daily puzzle done</translation></message>
    <message id="win.difficulty"><translation>Difficulty</translation></message>
    <message id="win.pointsWon"><translation>Points won</translation></message>
    <message id="win.totalPoints"><translation>Total points</translation></message>
    <message id="win.challenges"><translation>Challenges</translation></message>
    <message id="win.claimChallenges"><translation>Claim rewards</translation></message>
    <message id="win.allLevels.1"><translation>All levels solved!</translation></message>
    <message id="win.allLevels.2"><translation>Category complete!</translation></message>
    <message id="win.allLevelsText"><translation>You have solved every level of this category. Try endless puzzles or the daily puzzle for more.</translation></message>
    <message id="win.chooseDifficulty"><translation>Choose a difficulty</translation></message>
</context>
</TS>
