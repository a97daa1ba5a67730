<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="challenges.title"><translation>Aufgaben</translation></message>
    <message id="challenges.intro"><translation>Löse Rätsel und gewinne Münzen. Jede Aufgabe gilt einen Tag, dann folgt eine neue.</translation></message>
    <message id="challenges.claim"><translation>Abholen</translation></message>
    <message id="challenges.claimed"><translation>Abgeholt</translation></message>
    <message id="challenges.rewardTitle"><translation>Aufgabe erfüllt!</translation></message>
    <message id="challenges.rewardText"><translation>Gut gespielt! Hier ist deine Belohnung.</translation></message>
    <message id="challenges.any" numerus="yes">
        <translation>
            <numerusform>Löse ein beliebiges Rätsel</numerusform>
            <numerusform>Löse {0} beliebige Rätsel</numerusform>
        </translation>
    </message>
    <message id="challenges.category" numerus="yes">
        <translation>
            <numerusform>{0}: Löse ein Rätsel</numerusform>
            <numerusform>{1}: Löse {0} Rätsel</numerusform>
        </translation>
    </message>
    <message id="challenges.difficulty" numerus="yes">
        <translation>
            <numerusform>{0}: Löse ein Rätsel der Stufe {1}</numerusform>
            <numerusform>{1}: Löse {0} Rätsel der Stufe {2}</numerusform>
        </translation>
    </message>
    <message id="challenges.time" numerus="yes">
        <translation>
            <numerusform>{0}: Löse ein Rätsel in höchstens {1} Minuten</numerusform>
            <numerusform>{1}: Löse {0} Rätsel in je höchstens {2} Minuten</numerusform>
        </translation>
    </message>
    <message id="challenges.playType" numerus="yes">
        <translation>
            <numerusform>{0}: Löse ein Rätsel</numerusform>
            <numerusform>{1}: Löse {0} Rätsel</numerusform>
        </translation>
    </message>
</context>
</TS>
