<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="settings.title"><translation>Ajustes</translation></message>
    <message id="settings.whilePlaying"><translation>Durante la partida</translation></message>
    <message id="settings.soundAndTouch"><translation>Sonido y tacto</translation></message>
    <message id="settings.language"><translation>Idioma</translation></message>
    <message id="settings.divisionSign"><translation>Signo de división</translation></message>
    <message id="settings.reminders"><translation>Recordatorios</translation></message>
    <message id="option.timer"><translation>Mostrar el cronómetro</translation></message>
    <message id="option.difficulty"><translation>Mostrar la dificultad</translation></message>
    <message id="option.skipConfirmation"><translation>Preguntar antes de saltar</translation></message>
    <message id="option.sound"><translation>Sonido</translation></message>
    <message id="option.haptics"><translation>Vibración</translation></message>
    <message id="option.theme"><translation>Tema claro</translation></message>
    <message id="option.autoCheck"><translation>Comprobar automáticamente</translation></message>
    <message id="divisionSign.question"><translation>¿Cómo escribes una división?</translation></message>
    <message id="divisionSign.save"><translation>Guardar</translation></message>
    <message id="colors.title"><translation>Colores</translation></message>
    <message id="colors.system"><translation>Color del tema</translation></message>
    <message id="settings.privacy"><translation>Privacidad</translation></message>
</context>
</TS>
