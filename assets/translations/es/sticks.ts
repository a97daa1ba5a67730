<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Movimientos restantes: %1</translation></message>
    <message id="sticks.reset"><translation>Reiniciar</translation></message>
    <message id="sticks.howToMove"><translation>Arrastra una cerilla a cualquier hueco libre, en una cifra o en un signo. Solo el signo igual se queda como está.</translation></message>
    <message id="sticks.howToTakeBack"><translation>¿Cambias de idea? Devuelve la cerilla y recuperas el movimiento, o pulsa Reiniciar para volver a empezar.</translation></message>
</context>
</TS>
