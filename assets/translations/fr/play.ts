<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="home.play"><translation>Jouer</translation></message>
    <message id="home.solved"><translation>Résolus</translation></message>
    <message id="home.crossMath"><translation>Rendez chaque égalité juste</translation></message>
    <message id="home.sticks"><translation>Une allumette pour tout réparer</translation></message>
    <message id="home.numbersSum"><translation>Gardez les bons chiffres</translation></message>
    <message id="home.interactiveCalculation"><translation>Six nombres pour l'atteindre</translation></message>
    <message id="home.calculation"><translation>Que cachent vraiment les signes ?</translation></message>
    <message id="home.series"><translation>Quel nombre vient ensuite ?</translation></message>
    <message id="home.numericalPatterns"><translation>Trouvez la règle de la figure</translation></message>
    <message id="home.specialPuzzles"><translation>Sortez des sentiers battus</translation></message>
    <message id="play.level"><translation>Niveau %1</translation></message>
    <message id="play.author"><translation>Un puzzle de %1</translation></message>
    <message id="play.daily"><translation>Puzzle du %1 %2</translation></message>
    <message id="tool.help"><translation>Aide</translation></message>
    <message id="tool.hint"><translation>Indice</translation></message>
    <message id="tool.skip"><translation>Passer</translation></message>
    <message id="resume.title"><translation>Reprendre votre puzzle ?</translation></message>
    <message id="resume.text"><translation>Vous avez un puzzle inachevé dans cette difficulté.</translation></message>
    <message id="resume.resume"><translation>Reprendre</translation></message>
    <message id="resume.newGame"><translation>Nouveau puzzle</translation></message>
    <message id="skip.title"><translation>Passer ce puzzle ?</translation></message>
    <message id="skip.text"><translation>Vous passez au suivant, mais ne gagnez aucune pièce pour celui-ci.</translation></message>
    <message id="skip.confirm"><translation>Passer</translation></message>
    <message id="help.title"><translation>Un coup de main ?</translation></message>
    <message id="help.text"><translation>Payez une fois, consultez à volonté.</translation></message>
    <message id="help.hint"><translation>Indice</translation></message>
    <message id="help.solution"><translation>Solution</translation></message>
    <message id="coins.title"><translation>Plus de pièces</translation></message>
    <message id="win.solved"><translation>Génial !</translation></message>
    <message id="win.skipped"><translation>Puzzle passé</translation></message>
    <message id="win.newGame"><translation>Nouvelle partie</translation></message>
    <message id="win.home"><translation>Accueil</translation></message>
    <message id="tool.undo"><translation>Annuler</translation></message>
</context>
</TS>
