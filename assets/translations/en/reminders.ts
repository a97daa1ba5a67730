<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="reminders.channel.name"><translation>Reminders</translation></message>
    <message id="reminders.channel.description"><translation>Daily puzzles, free coins and the odd friendly nudge</translation></message>
    <message id="reminders.retention1.title"><translation>Your numbers miss you</translation></message>
    <message id="reminders.retention1.text1"><translation>A quick puzzle takes two minutes. Your brain will thank you.</translation></message>
    <message id="reminders.retention1.text2"><translation>A fresh CrossMath grid is waiting for someone clever. That's you.</translation></message>
    <message id="reminders.retention2.title"><translation>A whole week already?</translation></message>
    <message id="reminders.retention2.text"><translation>Seven new daily puzzles have piled up. Come and clear one.</translation></message>
    <message id="reminders.retention3.title"><translation>We kept your seat warm</translation></message>
    <message id="reminders.retention3.text"><translation>Two weeks of puzzles are waiting, and your coins are right where you left them.</translation></message>
    <message id="reminders.retention4.title"><translation>One month, zero puzzles</translation></message>
    <message id="reminders.retention4.text"><translation>Start again with an easy one and see how fast it comes back.</translation></message>
    <message id="reminders.morning1.title"><translation>Good morning!</translation></message>
    <message id="reminders.morning1.text"><translation>Start the day with a puzzle: coffee optional, numbers required.</translation></message>
    <message id="reminders.morning2.title"><translation>Warm up your brain</translation></message>
    <message id="reminders.morning2.text"><translation>A CrossMath grid is the perfect morning stretch.</translation></message>
    <message id="reminders.morning3.title"><translation>Morning, puzzler</translation></message>
    <message id="reminders.morning3.text"><translation>Today's daily puzzle is ready. Can you solve it before lunch?</translation></message>
    <message id="reminders.midday1.title"><translation>Lunch break?</translation></message>
    <message id="reminders.midday1.text"><translation>Trade the scrolling for a quick round of Number Sums.</translation></message>
    <message id="reminders.midday2.title"><translation>Five minutes for you</translation></message>
    <message id="reminders.midday2.text"><translation>One puzzle, one small win, back to the day refreshed.</translation></message>
    <message id="reminders.midday3.title"><translation>Halfway through the day</translation></message>
    <message id="reminders.midday3.text"><translation>Move a matchstick or two and make the equation true.</translation></message>
    <message id="reminders.evening1.title"><translation>Wind down with numbers</translation></message>
    <message id="reminders.evening1.text"><translation>End the day on a win: a calm puzzle is waiting.</translation></message>
    <message id="reminders.evening2.title"><translation>One more before bed?</translation></message>
    <message id="reminders.evening2.text"><translation>Reach the target with six tiles and four signs. Sleep on a solved puzzle.</translation></message>
    <message id="reminders.evening3.title"><translation>Your challenges are waiting</translation></message>
    <message id="reminders.evening3.text"><translation>Finish a challenge tonight and collect its coins.</translation></message>
    <message id="reminders.today1.title"><translation>Today's puzzle is still open</translation></message>
    <message id="reminders.today1.text"><translation>There's time to solve today's daily puzzle before midnight.</translation></message>
    <message id="reminders.today2.title"><translation>Don't let today slip by</translation></message>
    <message id="reminders.today2.text"><translation>Complete today's puzzle and bring this month's trophy a day closer.</translation></message>
    <message id="reminders.rewardMorning.title"><translation>Your daily reward is ready</translation></message>
    <message id="reminders.rewardMorning.text"><translation>Good morning! Free coins are waiting for you.</translation></message>
    <message id="reminders.rewardMidday.title"><translation>Free coins!</translation></message>
    <message id="reminders.rewardMidday.text1"><translation>Your daily reward is back. Tap to collect it.</translation></message>
    <message id="reminders.rewardMidday.text2"><translation>A new daily reward has arrived. Claim it and spend it on hints.</translation></message>
    <message id="reminders.rewardEvening.title"><translation>Don't leave your coins behind</translation></message>
    <message id="reminders.rewardEvening.text"><translation>Your daily reward is ready. Collect it before the day is out.</translation></message>
    <message id="reminders.requestTitle"><translation>Never miss a puzzle</translation></message>
    <message id="reminders.requestText"><translation>Allow notifications and we'll tell you when the daily puzzle and your free coins are ready. A few a day, never more.</translation></message>
    <message id="reminders.requestAction"><translation>Turn on reminders</translation></message>
</context>
</TS>
