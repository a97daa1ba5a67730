<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Rellena los huecos para que cada fila y cada columna sea una ecuación correcta. Toca el hueco para elegirlo.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Ahora toca una ficha: irá al hueco.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>También puedes arrastrar una ficha. Va por encima de tu dedo: suéltala cuando la ficha tape el hueco.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Pellizca una cuadrícula grande o toca Zoom para verla de cerca, y arrástrala para recorrerla.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Entendido</translation></message>
</context>
</TS>
