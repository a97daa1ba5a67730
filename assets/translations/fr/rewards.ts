<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="roulette.title"><translation>Roue</translation></message>
    <message id="roulette.spinsLeft"><translation>Tours restants</translation></message>
    <message id="roulette.spin"><translation>Tourner la roue</translation></message>
    <message id="roulette.spinWithAd"><translation>Tourner avec une pub</translation></message>
    <message id="roulette.howSpinsCome"><translation>La récompense du jour offre des tours gratuits. Les tours contre une pub reviennent toutes les quelques heures.</translation></message>
    <message id="roulette.won"><translation>Vous avez gagné</translation></message>
    <message id="roulette.multiply"><translation>Regardez une courte pub pour le multiplier.</translation></message>
    <message id="dailyReward.title"><translation>Votre récompense du jour</translation></message>
    <message id="dailyReward.text"><translation>Merci d'avoir joué aujourd'hui. Revenez demain pour une autre.</translation></message>
    <message id="dailyReward.coins"><translation>Pièces</translation></message>
    <message id="dailyReward.spins"><translation>Tours gratuits</translation></message>
    <message id="rateUs.title"><translation>Pelloquin vous plaît ?</translation></message>
    <message id="rateUs.text"><translation>Touchez une étoile pour nous dire ce que vous en pensez.</translation></message>
    <message id="feedback.title"><translation>Que pouvons-nous améliorer ?</translation></message>
    <message id="feedback.text"><translation>Écrivez-nous ce que nous devrions améliorer. Nous lisons chaque e-mail.</translation></message>
    <message id="feedback.action"><translation>Nous écrire</translation></message>
</context>
</TS>
