<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="home.play"><translation>Jugar</translation></message>
    <message id="home.solved"><translation>Resueltos</translation></message>
    <message id="home.crossMath"><translation>Haz que cada ecuación cuadre</translation></message>
    <message id="home.sticks"><translation>Mueve una cerilla, arregla la cuenta</translation></message>
    <message id="home.numbersSum"><translation>Quédate con las cifras que suman</translation></message>
    <message id="home.interactiveCalculation"><translation>Combina seis números y acierta</translation></message>
    <message id="home.calculation"><translation>¿Qué significan de verdad los signos?</translation></message>
    <message id="home.series"><translation>¿Qué número viene después?</translation></message>
    <message id="home.numericalPatterns"><translation>Descubre la regla de la figura</translation></message>
    <message id="home.specialPuzzles"><translation>Piensa más allá de los números</translation></message>
    <message id="play.level"><translation>Nivel %1</translation></message>
    <message id="play.author"><translation>Un puzle de %1</translation></message>
    <message id="play.daily"><translation>Puzle del %1 de %2</translation></message>
    <message id="tool.help"><translation>Ayuda</translation></message>
    <message id="tool.hint"><translation>Pista</translation></message>
    <message id="tool.skip"><translation>Saltar</translation></message>
    <message id="resume.title"><translation>¿Retomar tu puzle?</translation></message>
    <message id="resume.text"><translation>Tienes un puzle sin terminar de esta dificultad.</translation></message>
    <message id="resume.resume"><translation>Continuar</translation></message>
    <message id="resume.newGame"><translation>Nuevo puzle</translation></message>
    <message id="skip.title"><translation>¿Saltar este puzle?</translation></message>
    <message id="skip.text"><translation>Pasarás al siguiente, pero no ganarás monedas por este.</translation></message>
    <message id="skip.confirm"><translation>Saltar</translation></message>
    <message id="help.title"><translation>¿Te echamos una mano?</translation></message>
    <message id="help.text"><translation>Paga una vez y consúltalo tantas veces como quieras.</translation></message>
    <message id="help.hint"><translation>Pista</translation></message>
    <message id="help.solution"><translation>Solución</translation></message>
    <message id="coins.title"><translation>Más monedas</translation></message>
    <message id="win.solved"><translation>¡Brillante!</translation></message>
    <message id="win.skipped"><translation>Saltado</translation></message>
    <message id="win.newGame"><translation>Nueva partida</translation></message>
    <message id="win.home"><translation>Inicio</translation></message>
    <message id="tool.undo"><translation>Deshacer</translation></message>
</context>
</TS>
