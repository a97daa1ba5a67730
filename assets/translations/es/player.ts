<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="stats.title"><translation>Estadísticas</translation></message>
    <message id="stats.solved"><translation>Puzles resueltos</translation></message>
    <message id="stats.hints"><translation>Pistas usadas</translation></message>
    <message id="stats.averageTime"><translation>Tiempo medio</translation></message>
    <message id="stats.bestTime"><translation>Mejor tiempo</translation></message>
    <message id="stats.accuracy"><translation>Precisión</translation></message>
    <message id="stats.bestAccuracy"><translation>Mejor precisión</translation></message>
    <message id="stats.winStreak"><translation>Racha actual</translation></message>
    <message id="stats.bestWinStreak"><translation>Mejor racha</translation></message>
    <message id="stats.onlineGames"><translation>Partidas en línea</translation></message>
    <message id="stats.timeFormat"><translation>%1&lt;size=65%&gt;m &lt;size=100%&gt;:%2&lt;size=65%&gt;s</translation></message>
    <message id="resetStats.title"><translation>¿Reiniciar estas estadísticas?</translation></message>
    <message id="resetStats.text"><translation>Los tiempos, la precisión, las rachas y las pistas de esta dificultad vuelven a cero. Tus puzles resueltos y tus puntos se conservan.</translation></message>
    <message id="resetStats.action"><translation>Reiniciar</translation></message>
    <message id="profile.title"><translation>Perfil</translation></message>
    <message id="profile.name"><translation>Tu nombre en el ranking</translation></message>
    <message id="profile.animals"><translation>Animales</translation></message>
    <message id="profile.characters"><translation>Personajes</translation></message>
    <message id="profile.save"><translation>Guardar</translation></message>
    <message id="rankings.title"><translation>Ranking</translation></message>
    <message id="rankings.daily"><translation>Hoy</translation></message>
    <message id="rankings.weekly"><translation>Esta semana</translation></message>
    <message id="rankings.global"><translation>Histórico</translation></message>
    <message id="rankings.alone"><translation>Todavía no hay nadie más en esta clasificación. Cada puzle que resuelvas te da puntos aquí.</translation></message>
    <message id="connectivity.title"><translation>Sin conexión</translation></message>
    <message id="connectivity.text"><translation>Ahora mismo no se puede acceder al ranking.</translation></message>
    <message id="connectivity.action"><translation>Reintentar</translation></message>
    <message id="deleteRanking.title"><translation>¿Borrar tus datos del ranking?</translation></message>
    <message id="deleteRanking.text"><translation>Se redactará un correo en el que nos pides que los borremos. No se subirá nada más hasta que vuelvas a abrir el ranking.</translation></message>
    <message id="deleteRanking.action"><translation>Escribir el correo</translation></message>
    <message id="deleteRanking.entry"><translation>Borrar mis datos del ranking</translation></message>
</context>
</TS>
