<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="numerical.placeholder"><translation>Escribe tu respuesta</translation></message>
</context>
</TS>
