<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="challenges.title"><translation>Retos</translation></message>
    <message id="challenges.intro"><translation>Resuelve puzles para ganar monedas. Cada reto dura un día y luego llega otro nuevo.</translation></message>
    <message id="challenges.claim"><translation>Cobrar</translation></message>
    <message id="challenges.claimed"><translation>Cobrado</translation></message>
    <message id="challenges.rewardTitle"><translation>¡Reto superado!</translation></message>
    <message id="challenges.rewardText"><translation>Bien jugado. Aquí tienes tu recompensa.</translation></message>
    <message id="challenges.any" numerus="yes">
        <translation>
            <numerusform>Resuelve un puzle de cualquier tipo</numerusform>
            <numerusform>Resuelve {0} puzles de cualquier tipo</numerusform>
        </translation>
    </message>
    <message id="challenges.category" numerus="yes">
        <translation>
            <numerusform>{0}: resuelve un puzle</numerusform>
            <numerusform>{1}: resuelve {0} puzles</numerusform>
        </translation>
    </message>
    <message id="challenges.difficulty" numerus="yes">
        <translation>
            <numerusform>{0}: resuelve un puzle en modo {1}</numerusform>
            <numerusform>{1}: resuelve {0} puzles en modo {2}</numerusform>
        </translation>
    </message>
    <message id="challenges.time" numerus="yes">
        <translation>
            <numerusform>{0}: resuelve un puzle en {1} minutos o menos</numerusform>
            <numerusform>{1}: resuelve {0} puzles, cada uno en {2} minutos o menos</numerusform>
        </translation>
    </message>
    <message id="challenges.playType" numerus="yes">
        <translation>
            <numerusform>{0}: resuelve un puzle</numerusform>
            <numerusform>{1}: resuelve {0} puzles</numerusform>
        </translation>
    </message>
</context>
</TS>
