<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="tutorialSticks.moveOne"><translation>Mueve una cerilla para que la igualdad sea cierta. Va por encima de tu dedo: suéltala cuando la cerilla esté sobre su nuevo sitio.</translation></message>
</context>
</TS>
