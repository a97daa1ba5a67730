<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="win.headline.2"><translation>¡Bien hecho!</translation></message>
    <message id="win.headline.3"><translation>¡Lo has clavado!</translation></message>
    <message id="win.headline.4"><translation>¡Qué agudeza!</translation></message>
    <message id="win.headline.5"><translation>¡Magnífico!</translation></message>
    <message id="win.reward"><translation>Tu recompensa por resolverlo</translation></message>
    <message id="win.dailyDone"><translation>Puzle diario resuelto</translation></message>
    <message id="win.dailySkipped"><translation>Puzle diario completado</translation></message>
    <message id="win.difficulty"><translation>Dificultad</translation></message>
    <message id="win.pointsWon"><translation>Puntos ganados</translation></message>
    <message id="win.totalPoints"><translation>Puntos totales</translation></message>
    <message id="win.challenges"><translation>Retos</translation></message>
    <message id="win.claimChallenges"><translation>Cobrar premios</translation></message>
    <message id="win.allLevels.1"><translation>¡Todo resuelto!</translation></message>
    <message id="win.allLevels.2"><translation>¡Categoría completada!</translation></message>
    <message id="win.allLevelsText"><translation>Has resuelto todos los niveles de esta categoría. Prueba los puzles infinitos o el puzle diario para seguir jugando.</translation></message>
    <message id="win.chooseDifficulty"><translation>Elige una dificultad</translation></message>
</context>
</TS>
