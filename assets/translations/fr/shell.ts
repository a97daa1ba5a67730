<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="welcome.tagline"><translation>De petits puzzles pour un esprit plus vif. Prenez votre temps.</translation></message>
    <message id="welcome.getStarted"><translation>Commencer</translation></message>
    <message id="welcome.play"><translation>Jouer</translation></message>
    <message id="alert.noInternetConnection"><translation>Pas de connexion Internet</translation></message>
    <message id="alert.adsAreLoading"><translation>La pub est encore en chargement</translation></message>
    <message id="alert.thankYou"><translation>Merci !</translation></message>
    <message id="alert.hintLocked"><translation>Débloquez d'abord l'indice</translation></message>
    <message id="alert.noSpinsAvailable"><translation>Aucun tour restant</translation></message>
    <message id="alert.issueReported"><translation>Merci pour votre signalement</translation></message>
    <message id="alert.usernameMissing"><translation>Veuillez saisir un nom</translation></message>
    <message id="alert.usernameTooShort"><translation>Ce nom est trop court</translation></message>
    <message id="alert.profileUpdated"><translation>Profil enregistré</translation></message>
    <message id="alert.rewardGranted"><translation>Récompense récupérée</translation></message>
    <message id="alert.profileNotSaved"><translation>Le profil n&apos;a pas pu être enregistré</translation></message>
    <message id="alert.linkNotOpened"><translation>Impossible d'ouvrir le lien</translation></message>
    <message id="alert.pleaseTryAgain"><translation>Veuillez réessayer.</translation></message>
    <message id="alert.comeBackInFewHours"><translation>Revenez dans quelques heures.</translation></message>
    <message id="alert.minimumThreeCharacters"><translation>Utilisez au moins trois caractères.</translation></message>
    <message id="menu.moreGames"><translation>Plus de jeux</translation></message>
    <message id="gridlore.alsoByUs"><translation>Des créateurs de Pelloquin</translation></message>
    <message id="gridlore.name"><translation>Gridlore</translation></message>
    <message id="gridlore.pitch"><translation>Trouvez l'unique chemin qui traverse chaque grille. Des puzzles de logique paisibles, sans le moindre calcul.</translation></message>
</context>
</TS>
