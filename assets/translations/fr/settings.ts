<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="settings.title"><translation>Paramètres</translation></message>
    <message id="settings.whilePlaying"><translation>En jeu</translation></message>
    <message id="settings.soundAndTouch"><translation>Son et toucher</translation></message>
    <message id="settings.language"><translation>Langue</translation></message>
    <message id="settings.divisionSign"><translation>Signe de division</translation></message>
    <message id="settings.reminders"><translation>Rappels</translation></message>
    <message id="option.timer"><translation>Afficher le chrono</translation></message>
    <message id="option.difficulty"><translation>Afficher la difficulté</translation></message>
    <message id="option.skipConfirmation"><translation>Confirmer avant de passer</translation></message>
    <message id="option.sound"><translation>Son</translation></message>
    <message id="option.haptics"><translation>Vibrations</translation></message>
    <message id="option.theme"><translation>Thème clair</translation></message>
    <message id="option.autoCheck"><translation>Vérifier mes réponses</translation></message>
    <message id="divisionSign.question"><translation>Comment écrivez-vous une division ?</translation></message>
    <message id="divisionSign.save"><translation>Enregistrer</translation></message>
    <message id="colors.title"><translation>Couleurs</translation></message>
    <message id="colors.system"><translation>Couleur du thème</translation></message>
    <message id="settings.privacy"><translation>Confidentialité</translation></message>
</context>
</TS>
