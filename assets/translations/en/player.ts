<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="stats.title"><translation>Statistics</translation></message>
    <message id="stats.solved"><translation>Puzzles solved</translation></message>
    <message id="stats.hints"><translation>Hints used</translation></message>
    <message id="stats.averageTime"><translation>Average time</translation></message>
    <message id="stats.bestTime"><translation>Best time</translation></message>
    <message id="stats.accuracy"><translation>Accuracy</translation></message>
    <message id="stats.bestAccuracy"><translation>Best accuracy</translation></message>
    <message id="stats.winStreak"><translation>Current streak</translation></message>
    <message id="stats.bestWinStreak"><translation>Best streak</translation></message>
    <message id="stats.onlineGames"><translation>Online games</translation></message>
    <message id="stats.timeFormat"><translation>%1&lt;size=65%&gt;m &lt;size=100%&gt;:%2&lt;size=65%&gt;s</translation></message>
    <message id="resetStats.title"><translation>Reset these statistics?</translation></message>
    <message id="resetStats.text"><translation>Times, accuracy, streaks and hints of this difficulty go back to zero. Your solved puzzles and points stay.</translation></message>
    <message id="resetStats.action"><translation>Reset</translation></message>
    <message id="profile.title"><translation>Profile</translation></message>
    <message id="profile.name"><translation>Your name on the leaderboards</translation></message>
    <message id="profile.animals"><translation>Animals</translation></message>
    <message id="profile.characters"><translation>Characters</translation></message>
    <message id="profile.save"><translation>Save</translation></message>
    <message id="rankings.title"><translation>Rankings</translation></message>
    <message id="rankings.daily"><translation>Today</translation></message>
    <message id="rankings.weekly"><translation>This week</translation></message>
    <message id="rankings.global"><translation>All time</translation></message>
    <message id="rankings.alone"><translation>Nobody else is on this board yet. Every puzzle you solve earns you points here.</translation></message>
    <message id="connectivity.title"><translation>No connection</translation></message>
    <message id="connectivity.text"><translation>The leaderboards cannot be reached right now.</translation></message>
    <message id="connectivity.action"><translation>Try again</translation></message>
    <message id="deleteRanking.title"><translation>Delete your ranking data?</translation></message>
    <message id="deleteRanking.text"><translation>This writes us a mail that asks for the deletion. Nothing more is uploaded until you next open the rankings.</translation></message>
    <message id="deleteRanking.action"><translation>Write the mail</translation></message>
    <message id="deleteRanking.entry"><translation>Delete my ranking data</translation></message>
</context>
</TS>
