<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="reminders.channel.name"><translation>Recordatorios</translation></message>
    <message id="reminders.channel.description"><translation>Puzles diarios, monedas gratis y algún que otro empujoncito amistoso</translation></message>
    <message id="reminders.retention1.title"><translation>Tus números te echan de menos</translation></message>
    <message id="reminders.retention1.text1"><translation>Un puzle rápido te lleva dos minutos. Tu cerebro te lo agradecerá.</translation></message>
    <message id="reminders.retention1.text2"><translation>Un crucigrama matemático nuevo espera a alguien listo. O sea, a ti.</translation></message>
    <message id="reminders.retention2.title"><translation>¿Ya ha pasado una semana?</translation></message>
    <message id="reminders.retention2.text"><translation>Se te han acumulado siete puzles diarios nuevos. Ven a resolver uno.</translation></message>
    <message id="reminders.retention3.title"><translation>Te hemos guardado el sitio</translation></message>
    <message id="reminders.retention3.text"><translation>Te esperan dos semanas de puzles, y tus monedas siguen justo donde las dejaste.</translation></message>
    <message id="reminders.retention4.title"><translation>Un mes, cero puzles</translation></message>
    <message id="reminders.retention4.text"><translation>Vuelve a empezar con uno fácil y verás qué rápido recuperas el ritmo.</translation></message>
    <message id="reminders.morning1.title"><translation>¡Buenos días!</translation></message>
    <message id="reminders.morning1.text"><translation>Empieza el día con un puzle: el café es opcional, los números no.</translation></message>
    <message id="reminders.morning2.title"><translation>Despierta tu cerebro</translation></message>
    <message id="reminders.morning2.text"><translation>Un crucigrama matemático es el estiramiento perfecto para la mañana.</translation></message>
    <message id="reminders.morning3.title"><translation>Buenos días, genio</translation></message>
    <message id="reminders.morning3.text"><translation>El puzle diario de hoy ya está listo. ¿Lo resolverás antes de comer?</translation></message>
    <message id="reminders.midday1.title"><translation>¿Pausa para comer?</translation></message>
    <message id="reminders.midday1.text"><translation>Deja de deslizar el dedo y juega una ronda rápida de Sumas numéricas.</translation></message>
    <message id="reminders.midday2.title"><translation>Cinco minutos para ti</translation></message>
    <message id="reminders.midday2.text"><translation>Un puzle, una pequeña victoria, y vuelves a tu día con energías renovadas.</translation></message>
    <message id="reminders.midday3.title"><translation>A mitad del día</translation></message>
    <message id="reminders.midday3.text"><translation>Mueve una o dos cerillas y haz que la ecuación sea correcta.</translation></message>
    <message id="reminders.evening1.title"><translation>Relájate con números</translation></message>
    <message id="reminders.evening1.text"><translation>Termina el día con una victoria: te espera un puzle tranquilo.</translation></message>
    <message id="reminders.evening2.title"><translation>¿Uno más antes de dormir?</translation></message>
    <message id="reminders.evening2.text"><translation>Alcanza el objetivo con seis fichas y cuatro signos. Vete a dormir con un puzle resuelto.</translation></message>
    <message id="reminders.evening3.title"><translation>Tus retos te esperan</translation></message>
    <message id="reminders.evening3.text"><translation>Supera un reto esta noche y recoge sus monedas.</translation></message>
    <message id="reminders.today1.title"><translation>El puzle de hoy sigue abierto</translation></message>
    <message id="reminders.today1.text"><translation>Aún tienes tiempo de resolver el puzle diario de hoy antes de medianoche.</translation></message>
    <message id="reminders.today2.title"><translation>Que no se te escape el día</translation></message>
    <message id="reminders.today2.text"><translation>Resuelve el puzle de hoy y acerca un día más el trofeo de este mes.</translation></message>
    <message id="reminders.rewardMorning.title"><translation>Tu recompensa diaria está lista</translation></message>
    <message id="reminders.rewardMorning.text"><translation>¡Buenos días! Te esperan monedas gratis.</translation></message>
    <message id="reminders.rewardMidday.title"><translation>¡Monedas gratis!</translation></message>
    <message id="reminders.rewardMidday.text1"><translation>Tu recompensa diaria ha vuelto. Toca para recogerla.</translation></message>
    <message id="reminders.rewardMidday.text2"><translation>Ha llegado una nueva recompensa diaria. Recógela y gástala en pistas.</translation></message>
    <message id="reminders.rewardEvening.title"><translation>No te dejes las monedas</translation></message>
    <message id="reminders.rewardEvening.text"><translation>Tu recompensa diaria está lista. Recógela antes de que acabe el día.</translation></message>
    <message id="reminders.requestTitle"><translation>No te pierdas ningún puzle</translation></message>
    <message id="reminders.requestText"><translation>Activa las notificaciones y te avisaremos cuando estén listos el puzle diario y tus monedas gratis. Unas pocas al día, nunca más.</translation></message>
    <message id="reminders.requestAction"><translation>Activar recordatorios</translation></message>
</context>
</TS>
