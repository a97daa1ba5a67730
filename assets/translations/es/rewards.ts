<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="roulette.title"><translation>Ruleta</translation></message>
    <message id="roulette.spinsLeft"><translation>Giros restantes</translation></message>
    <message id="roulette.spin"><translation>Girar la ruleta</translation></message>
    <message id="roulette.spinWithAd"><translation>Girar con un anuncio</translation></message>
    <message id="roulette.howSpinsCome"><translation>La recompensa diaria trae giros gratis. Los giros por ver un anuncio vuelven cada pocas horas.</translation></message>
    <message id="roulette.won"><translation>Has ganado</translation></message>
    <message id="roulette.multiply"><translation>Mira un anuncio corto para multiplicarlo.</translation></message>
    <message id="dailyReward.title"><translation>Tu recompensa diaria</translation></message>
    <message id="dailyReward.text"><translation>Gracias por jugar hoy. Mañana tendrás otra.</translation></message>
    <message id="dailyReward.coins"><translation>Monedas</translation></message>
    <message id="dailyReward.spins"><translation>Giros gratis</translation></message>
    <message id="rateUs.title"><translation>¿Te gusta Pelloquin?</translation></message>
    <message id="rateUs.text"><translation>Toca una estrella para decirnos qué te parece.</translation></message>
    <message id="feedback.title"><translation>¿Cómo podemos mejorar?</translation></message>
    <message id="feedback.text"><translation>Escríbenos y cuéntanos qué podemos mejorar. Leemos todos los correos.</translation></message>
    <message id="feedback.action"><translation>Escríbenos</translation></message>
</context>
</TS>
