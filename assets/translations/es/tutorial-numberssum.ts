<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Cada fila debe sumar el número de su izquierda. Rodea el 4 y el 5 con el lápiz: suman 9.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Ahora cambia a la goma.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Una fila solo está lista cuando cada cifra está rodeada o borrada. Borra el 8 y el 6.</translation></message>
    <message id="tutorial-numberssum.erase-second"><translation>Aquí 1 + 2 = 3. Borra el 7 y el 9, y luego vuelve al lápiz.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Rodea las cifras que suman 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Los números de arriba son las sumas de las columnas. Rodea el 4 y el 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Cambia otra vez a la goma.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Borra las cifras que quedan.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Todas las filas y columnas cuadran. ¡Bien hecho!</translation></message>
</context>
</TS>
