<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="preview.badge"><translation>Avance</translation></message>
    <message id="multiplayer.preview"><translation>Las partidas en línea aún no están disponibles. No se encontrará ningún rival.</translation></message>
    <message id="multiplayer.searching"><translation>Buscando un rival…</translation></message>
    <message id="multiplayer.paused"><translation>Búsqueda en pausa</translation></message>
    <message id="multiplayer.matchLength"><translation>Una partida dura %1 min.</translation></message>
    <message id="multiplayer.start"><translation>Empezar a buscar</translation></message>
    <message id="multiplayer.stop"><translation>Dejar de buscar</translation></message>
    <message id="submission.title"><translation>Crear un puzle</translation></message>
    <message id="submission.preview"><translation>Puedes probar los pasos, pero todavía no se envía nada.</translation></message>
    <message id="submission.templateTab"><translation>Plantilla</translation></message>
    <message id="submission.numbersTab"><translation>Números</translation></message>
    <message id="submission.descriptionTab"><translation>Detalles</translation></message>
    <message id="submission.submitTab"><translation>Enviar</translation></message>
    <message id="submission.templateHint"><translation>Elige el tipo de puzle que quieres crear.</translation></message>
    <message id="submission.numbersHint"><translation>Escribe los números de tu puzle.</translation></message>
    <message id="submission.next"><translation>Siguiente</translation></message>
    <message id="submission.name"><translation>Nombre</translation></message>
    <message id="submission.description"><translation>Descripción</translation></message>
    <message id="submission.notSent"><translation>Aún no se pueden enviar puzles. Nada de lo que escribas aquí sale de tu teléfono.</translation></message>
</context>
</TS>
