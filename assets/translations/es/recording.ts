<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="recording.brainPoints"><translation>Puntos de cerebro</translation></message>
    <message id="recording.timeLeft"><translation>Tiempo restante</translation></message>
    <message id="recording.callToPlay"><translation>¿Qué tan rápida es tu mente?</translation></message>
    <message id="recording.play"><translation>Juega ahora</translation></message>
    <message id="recording.failed"><translation>¡No es un número!</translation></message>
</context>
</TS>
