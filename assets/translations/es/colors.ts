<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="colors.custom"><translation>Tus colores</translation></message>
    <message id="colorsCreator.title"><translation>Nuevo color</translation></message>
    <message id="colorsCreator.save"><translation>Guardar color</translation></message>
    <message id="colorsCreator.current"><translation>Actual</translation></message>
    <message id="colorsCreator.new"><translation>Nuevo</translation></message>
</context>
</TS>
