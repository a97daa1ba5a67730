<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="instructions.title"><translation>Cómo jugar</translation></message>
    <message id="instructions.modes"><translation>Modos</translation></message>
    <message id="instructions.help"><translation>Ayuda y monedas</translation></message>
    <message id="instructions.crossMath"><translation>Coloca las fichas de forma que cada fila y cada columna sea una ecuación correcta. Arrastra una ficha, o toca un hueco y después una ficha.</translation></message>
    <message id="instructions.sticks"><translation>La ecuación es incorrecta. Corrígela sin mover más cerillas de las permitidas.</translation></message>
    <message id="instructions.numbersSum"><translation>Haz que cada fila y columna sume su objetivo. Rodea las cifras que conserves y borra el resto: no dejes ninguna sin decidir.</translation></message>
    <message id="instructions.interactiveCalculation"><translation>Alcanza el número de arriba. Toca un número, un signo y otro número para combinarlos, y sigue hasta dar con él.</translation></message>
    <message id="instructions.numericalTitle"><translation>Encuentra el número</translation></message>
    <message id="instructions.numerical"><translation>Cada figura sigue una regla oculta. Descúbrela y escribe el número que va en lugar del signo de interrogación.</translation></message>
    <message id="instructions.hintsTitle"><translation>Pistas</translation></message>
    <message id="instructions.hints"><translation>Una pista coloca una pieza o te acerca a la regla. Algunos puzles ofrecen también la solución completa. Lo que compras es tuyo.</translation></message>
    <message id="instructions.skipsTitle"><translation>Saltar</translation></message>
    <message id="instructions.skips"><translation>¿Te has atascado del todo? Paga unas monedas para saltar el puzle y pasar al siguiente.</translation></message>
    <message id="instructions.coinsTitle"><translation>Monedas</translation></message>
    <message id="instructions.coins"><translation>Con las monedas pagas pistas, soluciones y saltos. Las ganas resolviendo puzles por tu cuenta.</translation></message>
    <message id="instructions.breaksTitle"><translation>Hacer una pausa</translation></message>
    <message id="instructions.breaks"><translation>Sal cuando quieras. Cada puzle infinito te espera tal como lo dejaste, uno por dificultad.</translation></message>
</context>
</TS>
