<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="tutorialInteractive.add"><translation>Alcanza el número de arriba: toca el 5, luego el + y después el 7 para sumarlos</translation></message>
    <message id="tutorialInteractive.multiply"><translation>Ahora toca el 3, luego el × y después el 12 para llegar a 36</translation></message>
</context>
</TS>
