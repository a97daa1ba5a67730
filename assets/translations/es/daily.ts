<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="daily.tile"><translation>Diario</translation></message>
    <message id="daily.title"><translation>Puzles diarios</translation></message>
    <message id="daily.play"><translation>Jugar</translation></message>
    <message id="daily.puzzleOf"><translation>El puzle del %1 de %2</translation></message>
    <message id="daily.firstDay"><translation>1</translation></message>
    <message id="daily.solved"><translation>Has resuelto el puzle del %1 de %2</translation></message>
    <message id="daily.allSolved"><translation>Has resuelto todos los puzles hasta hoy. ¡Vuelve mañana a por el siguiente!</translation></message>
    <message id="daily.sunday"><translation>D</translation></message>
    <message id="daily.monday"><translation>L</translation></message>
    <message id="daily.tuesday"><translation>M</translation></message>
    <message id="daily.wednesday"><translation>X</translation></message>
    <message id="daily.thursday"><translation>J</translation></message>
    <message id="daily.friday"><translation>V</translation></message>
    <message id="daily.saturday"><translation>S</translation></message>
    <message id="month.january"><translation>enero</translation></message>
    <message id="month.february"><translation>febrero</translation></message>
    <message id="month.march"><translation>marzo</translation></message>
    <message id="month.april"><translation>abril</translation></message>
    <message id="month.may"><translation>mayo</translation></message>
    <message id="month.june"><translation>junio</translation></message>
    <message id="month.july"><translation>julio</translation></message>
    <message id="month.august"><translation>agosto</translation></message>
    <message id="month.september"><translation>septiembre</translation></message>
    <message id="month.october"><translation>octubre</translation></message>
    <message id="month.november"><translation>noviembre</translation></message>
    <message id="month.december"><translation>diciembre</translation></message>
    <message id="awards.title"><translation>Trofeos</translation></message>
</context>
</TS>
