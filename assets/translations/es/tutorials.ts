<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="tutorial.skip"><translation>Saltar</translation></message>
    <message id="tutorial.replay"><translation>Repetir el tutorial</translation></message>
</context>
</TS>
