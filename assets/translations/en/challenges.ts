<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="challenges.title"><translation>Challenges</translation></message>
    <message id="challenges.intro"><translation>Solve puzzles to win coins. Each challenge lasts a day, then a new one takes its place.</translation></message>
    <message id="challenges.claim"><translation>Claim</translation></message>
    <message id="challenges.claimed"><translation>Claimed</translation></message>
    <message id="challenges.rewardTitle"><translation>Challenge complete!</translation></message>
    <message id="challenges.rewardText"><translation>Well played. Here is your reward.</translation></message>
    <message id="challenges.any" numerus="yes">
        <translation>
            <numerusform>Solve one puzzle of any kind</numerusform>
            <numerusform>Solve {0} puzzles of any kind</numerusform>
        </translation>
    </message>
    <message id="challenges.category" numerus="yes">
        <translation>
            <numerusform>{0}: solve one puzzle</numerusform>
            <numerusform>{1}: solve {0} puzzles</numerusform>
        </translation>
    </message>
    <message id="challenges.difficulty" numerus="yes">
        <translation>
            <numerusform>{0}: solve one {1} puzzle</numerusform>
            <numerusform>{1}: solve {0} {2} puzzles</numerusform>
        </translation>
    </message>
    <message id="challenges.time" numerus="yes">
        <translation>
            <numerusform>{0}: solve one puzzle within {1} minutes</numerusform>
            <numerusform>{1}: solve {0} puzzles, each within {2} minutes</numerusform>
        </translation>
    </message>
    <message id="challenges.playType" numerus="yes">
        <translation>
            <numerusform>{0}: solve one puzzle</numerusform>
            <numerusform>{1}: solve {0} puzzles</numerusform>
        </translation>
    </message>
</context>
</TS>
