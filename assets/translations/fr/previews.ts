<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="preview.badge"><translation>Aperçu</translation></message>
    <message id="multiplayer.preview"><translation>Les parties en ligne n’existent pas encore. Aucun adversaire ne sera trouvé.</translation></message>
    <message id="multiplayer.searching"><translation>Recherche d’un adversaire…</translation></message>
    <message id="multiplayer.paused"><translation>Recherche en pause</translation></message>
    <message id="multiplayer.matchLength"><translation>Une partie dure %1 min.</translation></message>
    <message id="multiplayer.start"><translation>Lancer la recherche</translation></message>
    <message id="multiplayer.stop"><translation>Arrêter la recherche</translation></message>
    <message id="submission.title"><translation>Créer un puzzle</translation></message>
    <message id="submission.preview"><translation>Vous pouvez essayer les étapes, mais rien n’est encore envoyé.</translation></message>
    <message id="submission.templateTab"><translation>Modèle</translation></message>
    <message id="submission.numbersTab"><translation>Nombres</translation></message>
    <message id="submission.descriptionTab"><translation>Détails</translation></message>
    <message id="submission.submitTab"><translation>Envoi</translation></message>
    <message id="submission.templateHint"><translation>Choisissez le type de puzzle à créer.</translation></message>
    <message id="submission.numbersHint"><translation>Saisissez les nombres de votre puzzle.</translation></message>
    <message id="submission.next"><translation>Suivant</translation></message>
    <message id="submission.name"><translation>Nom</translation></message>
    <message id="submission.description"><translation>Description</translation></message>
    <message id="submission.notSent"><translation>L’envoi de puzzles n’est pas encore possible. Rien de ce que vous saisissez ici ne quitte votre téléphone.</translation></message>
</context>
</TS>
