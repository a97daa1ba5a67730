<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Movimientos restantes: %1</translation></message>
    <message id="sticks.reset"><translation>Reiniciar</translation></message>
    <message id="sticks.howToMove"><translation>Arrastra una cerilla a cualquier hueco libre, en una cifra o en un signo. Solo el signo igual se queda como está.</translation></message>
    <message id="sticks.howToTakeBack"><translation>¿Has cambiado de idea? Devuelve la cerilla a su sitio y recuperarás el movimiento, o pulsa Reiniciar para empezar de nuevo.</translation></message>
</context>
</TS>
