<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="roulette.title"><translation>Glücksrad</translation></message>
    <message id="roulette.spinsLeft"><translation>Drehungen übrig</translation></message>
    <message id="roulette.spin"><translation>Rad drehen</translation></message>
    <message id="roulette.spinWithAd"><translation>Mit Werbung drehen</translation></message>
    <message id="roulette.howSpinsCome"><translation>Die Tagesbelohnung bringt Gratis-Drehungen. Drehungen gegen Werbung gibt es alle paar Stunden wieder.</translation></message>
    <message id="roulette.won"><translation>Du hast gewonnen</translation></message>
    <message id="roulette.multiply"><translation>Sieh dir eine kurze Werbung an, um den Gewinn zu vervielfachen.</translation></message>
    <message id="dailyReward.title"><translation>Deine Tagesbelohnung</translation></message>
    <message id="dailyReward.text"><translation>Danke, dass du heute spielst. Komm morgen für die nächste wieder.</translation></message>
    <message id="dailyReward.coins"><translation>Münzen</translation></message>
    <message id="dailyReward.spins"><translation>Gratis-Drehungen</translation></message>
    <message id="rateUs.title"><translation>Gefällt dir Pelloquin?</translation></message>
    <message id="rateUs.text"><translation>Tippe auf einen Stern und sag uns, wie es dir gefällt.</translation></message>
    <message id="feedback.title"><translation>Was können wir besser machen?</translation></message>
    <message id="feedback.text"><translation>Schreib uns, was wir verbessern sollen. Wir lesen jede Mail.</translation></message>
    <message id="feedback.action"><translation>Schreib uns</translation></message>
</context>
</TS>
