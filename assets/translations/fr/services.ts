<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="menu.editProfile"><translation>Modifier le profil</translation></message>
    <message id="menu.rate"><translation>Noter</translation></message>
    <message id="menu.contact"><translation>Contact</translation></message>
    <message id="menu.report"><translation>Signaler</translation></message>
    <message id="menu.terms"><translation>Conditions d'utilisation</translation></message>
    <message id="menu.privacy"><translation>Confidentialité</translation></message>
    <message id="social.facebook"><translation>Facebook</translation></message>
    <message id="social.instagram"><translation>Instagram</translation></message>
    <message id="social.tikTok"><translation>TikTok</translation></message>
    <message id="social.youtube"><translation>YouTube</translation></message>
    <message id="tool.share"><translation>Partager</translation></message>
    <message id="gridlore.tagline"><translation>Un seul chemin par grille</translation></message>
    <message id="gridlore.try"><translation>Essayer</translation></message>
    <message id="coins.watchAd"><translation>Voir une pub</translation></message>
    <message id="update.title"><translation>Mise à jour disponible</translation></message>
    <message id="update.text"><translation>Une nouvelle version de Pelloquin vous attend dans la boutique.</translation></message>
    <message id="update.action"><translation>Mettre à jour</translation></message>
    <message id="report.title"><translation>Un problème ?</translation></message>
    <message id="report.text"><translation>Dites-le-nous par e-mail. Celui-ci indique votre appareil et la version du jeu, et vous le relisez en entier avant l'envoi.</translation></message>
    <message id="report.action"><translation>Écrire l'e-mail</translation></message>
    <message id="shareSheet.title"><translation>Partager Pelloquin</translation></message>
    <message id="shareSheet.copyText"><translation>Copier les liens</translation></message>
    <message id="shareSheet.copyPicture"><translation>Copier l'image</translation></message>
    <message id="adCard.title"><translation>Publicité fictive</translation></message>
    <message id="adCard.text"><translation>Sur un téléphone, une courte vidéo serait diffusée ici. Attendez la fin du compte à rebours pour obtenir la récompense.</translation></message>
    <message id="adCard.leave"><translation>Fermer sans récompense</translation></message>
    <message id="adCard.collect"><translation>Récupérer</translation></message>
    <message id="consent.title"><translation>Pubs et données</translation></message>
    <message id="consent.text"><translation>Le jeu peut-il afficher des pubs et garder des statistiques d'utilisation ? Ce formulaire est factice : rien ne quitte cet ordinateur.</translation></message>
    <message id="consent.accept"><translation>J'accepte</translation></message>
    <message id="consent.refuse"><translation>Non merci</translation></message>
    <message id="coins.claim"><translation>Récupérer</translation></message>
</context>
</TS>
