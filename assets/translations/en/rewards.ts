<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="roulette.title"><translation>Spin</translation></message>
    <message id="roulette.spinsLeft"><translation>Spins left</translation></message>
    <message id="roulette.spin"><translation>Spin the wheel</translation></message>
    <message id="roulette.spinWithAd"><translation>Watch an ad to spin</translation></message>
    <message id="roulette.howSpinsCome"><translation>The daily reward brings free spins. Spins for an ad come back every few hours.</translation></message>
    <message id="roulette.won"><translation>You won</translation></message>
    <message id="roulette.multiply"><translation>Watch a short ad to multiply it.</translation></message>
    <message id="dailyReward.title"><translation>Your daily reward</translation></message>
    <message id="dailyReward.text"><translation>Thanks for playing today. Come back tomorrow for another one.</translation></message>
    <message id="dailyReward.coins"><translation>Coins</translation></message>
    <message id="dailyReward.spins"><translation>Free spins</translation></message>
    <message id="rateUs.title"><translation>Enjoying Pelloquin?</translation></message>
    <message id="rateUs.text"><translation>Tap a star to tell us how you like it.</translation></message>
    <message id="feedback.title"><translation>How can we do better?</translation></message>
    <message id="feedback.text"><translation>Write to us and tell us what to improve. We read every mail.</translation></message>
    <message id="feedback.action"><translation>Write to us</translation></message>
</context>
</TS>
