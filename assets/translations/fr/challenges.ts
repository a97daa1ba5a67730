<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="challenges.title"><translation>Défis</translation></message>
    <message id="challenges.intro"><translation>Résolvez des puzzles pour gagner des pièces. Chaque défi dure une journée, puis un nouveau le remplace.</translation></message>
    <message id="challenges.claim"><translation>Obtenir</translation></message>
    <message id="challenges.claimed"><translation>Obtenu</translation></message>
    <message id="challenges.rewardTitle"><translation>Défi réussi !</translation></message>
    <message id="challenges.rewardText"><translation>Bien joué. Voici votre récompense.</translation></message>
    <message id="challenges.any" numerus="yes">
        <translation>
            <numerusform>Résolvez un puzzle de votre choix</numerusform>
            <numerusform>Résolvez {0} puzzles de votre choix</numerusform>
        </translation>
    </message>
    <message id="challenges.category" numerus="yes">
        <translation>
            <numerusform>{0} : résolvez un puzzle</numerusform>
            <numerusform>{1} : résolvez {0} puzzles</numerusform>
        </translation>
    </message>
    <message id="challenges.difficulty" numerus="yes">
        <translation>
            <numerusform>{0} : résolvez un puzzle en mode {1}</numerusform>
            <numerusform>{1} : résolvez {0} puzzles en mode {2}</numerusform>
        </translation>
    </message>
    <message id="challenges.time" numerus="yes">
        <translation>
            <numerusform>{0} : résolvez un puzzle en moins de {1} minutes</numerusform>
            <numerusform>{1} : résolvez {0} puzzles, chacun en moins de {2} minutes</numerusform>
        </translation>
    </message>
    <message id="challenges.playType" numerus="yes">
        <translation>
            <numerusform>{0} : résolvez un puzzle</numerusform>
            <numerusform>{1} : résolvez {0} puzzles</numerusform>
        </translation>
    </message>
</context>
</TS>
