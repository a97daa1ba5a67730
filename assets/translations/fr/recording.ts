<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="recording.brainPoints"><translation>Points cerveau</translation></message>
    <message id="recording.timeLeft"><translation>Temps restant</translation></message>
    <message id="recording.callToPlay"><translation>Ton esprit est-il rapide ?</translation></message>
    <message id="recording.play"><translation>Jouer maintenant</translation></message>
    <message id="recording.failed"><translation>Ce n’est pas un chiffre !</translation></message>
</context>
</TS>
