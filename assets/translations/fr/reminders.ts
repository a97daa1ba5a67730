<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="reminders.channel.name"><translation>Rappels</translation></message>
    <message id="reminders.channel.description"><translation>Puzzles du jour, pièces gratuites et petit coup de pouce amical de temps en temps</translation></message>
    <message id="reminders.retention1.title"><translation>Vos chiffres vous réclament</translation></message>
    <message id="reminders.retention1.text1"><translation>Un petit puzzle, c'est deux minutes. Votre cerveau vous dira merci.</translation></message>
    <message id="reminders.retention1.text2"><translation>Une nouvelle grille de Calculs croisés attend un esprit brillant : le vôtre.</translation></message>
    <message id="reminders.retention2.title"><translation>Déjà une semaine ?</translation></message>
    <message id="reminders.retention2.text"><translation>Sept nouveaux puzzles du jour se sont accumulés. Venez en résoudre un.</translation></message>
    <message id="reminders.retention3.title"><translation>On vous a gardé votre place</translation></message>
    <message id="reminders.retention3.text"><translation>Deux semaines de puzzles vous attendent, et vos pièces sont là où vous les avez laissées.</translation></message>
    <message id="reminders.retention4.title"><translation>Un mois, zéro puzzle</translation></message>
    <message id="reminders.retention4.text"><translation>Reprenez avec un puzzle facile et voyez comme ça revient vite.</translation></message>
    <message id="reminders.morning1.title"><translation>Bonjour !</translation></message>
    <message id="reminders.morning1.text"><translation>Commencez la journée par un puzzle : café facultatif, nombres obligatoires.</translation></message>
    <message id="reminders.morning2.title"><translation>Réveillez vos neurones</translation></message>
    <message id="reminders.morning2.text"><translation>Une grille de Calculs croisés, c'est l'étirement parfait du matin.</translation></message>
    <message id="reminders.morning3.title"><translation>Bonjour, as du calcul</translation></message>
    <message id="reminders.morning3.text"><translation>Le puzzle du jour est prêt. Saurez-vous le résoudre avant midi ?</translation></message>
    <message id="reminders.midday1.title"><translation>Pause déjeuner ?</translation></message>
    <message id="reminders.midday1.text"><translation>Lâchez le fil d'actu pour une petite partie de Sommes.</translation></message>
    <message id="reminders.midday2.title"><translation>Cinq minutes pour vous</translation></message>
    <message id="reminders.midday2.text"><translation>Un puzzle, une petite victoire, et vous repartez plein d'énergie.</translation></message>
    <message id="reminders.midday3.title"><translation>Déjà la mi-journée</translation></message>
    <message id="reminders.midday3.text"><translation>Déplacez une allumette ou deux et rendez l'égalité juste.</translation></message>
    <message id="reminders.evening1.title"><translation>Détendez-vous avec les nombres</translation></message>
    <message id="reminders.evening1.text"><translation>Finissez la journée sur une victoire : un puzzle tranquille vous attend.</translation></message>
    <message id="reminders.evening2.title"><translation>Un dernier avant de dormir ?</translation></message>
    <message id="reminders.evening2.text"><translation>Atteignez la cible avec six tuiles et quatre signes. Endormez-vous sur un puzzle résolu.</translation></message>
    <message id="reminders.evening3.title"><translation>Vos défis vous attendent</translation></message>
    <message id="reminders.evening3.text"><translation>Terminez un défi ce soir et empochez ses pièces.</translation></message>
    <message id="reminders.today1.title"><translation>Le puzzle du jour vous attend</translation></message>
    <message id="reminders.today1.text"><translation>Il reste du temps pour résoudre le puzzle du jour avant minuit.</translation></message>
    <message id="reminders.today2.title"><translation>Ne laissez pas filer la journée</translation></message>
    <message id="reminders.today2.text"><translation>Résolvez le puzzle du jour : un jour de plus vers le trophée du mois.</translation></message>
    <message id="reminders.rewardMorning.title"><translation>Votre récompense du jour est prête</translation></message>
    <message id="reminders.rewardMorning.text"><translation>Bonjour ! Des pièces gratuites vous attendent.</translation></message>
    <message id="reminders.rewardMidday.title"><translation>Pièces gratuites !</translation></message>
    <message id="reminders.rewardMidday.text1"><translation>Votre récompense du jour est de retour. Touchez pour la récupérer.</translation></message>
    <message id="reminders.rewardMidday.text2"><translation>Une nouvelle récompense du jour est arrivée. Récupérez-la et dépensez-la en indices.</translation></message>
    <message id="reminders.rewardEvening.title"><translation>N'oubliez pas vos pièces</translation></message>
    <message id="reminders.rewardEvening.text"><translation>Votre récompense du jour est prête. Récupérez-la avant la fin de la journée.</translation></message>
    <message id="reminders.requestTitle"><translation>Ne manquez aucun puzzle</translation></message>
    <message id="reminders.requestText"><translation>Autorisez les notifications et nous vous dirons quand le puzzle du jour et vos pièces gratuites sont prêts. Quelques-unes par jour, jamais plus.</translation></message>
    <message id="reminders.requestAction"><translation>Activer les rappels</translation></message>
</context>
</TS>
