<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="welcome.tagline"><translation>Pequeños puzles para una mente más ágil. Tómate tu tiempo.</translation></message>
    <message id="welcome.getStarted"><translation>Empezar</translation></message>
    <message id="welcome.play"><translation>Jugar</translation></message>
    <message id="alert.noInternetConnection"><translation>Sin conexión a internet</translation></message>
    <message id="alert.adsAreLoading"><translation>El anuncio aún está cargando</translation></message>
    <message id="alert.thankYou"><translation>¡Gracias!</translation></message>
    <message id="alert.hintLocked"><translation>Primero desbloquea la pista</translation></message>
    <message id="alert.noSpinsAvailable"><translation>No te quedan giros</translation></message>
    <message id="alert.issueReported"><translation>Gracias por avisarnos</translation></message>
    <message id="alert.usernameMissing"><translation>Escribe un nombre</translation></message>
    <message id="alert.usernameTooShort"><translation>Ese nombre es demasiado corto</translation></message>
    <message id="alert.profileUpdated"><translation>Perfil guardado</translation></message>
    <message id="alert.rewardGranted"><translation>Recompensa recogida</translation></message>
    <message id="alert.profileNotSaved"><translation>No se pudo guardar el perfil</translation></message>
    <message id="alert.linkNotOpened"><translation>No se pudo abrir el enlace</translation></message>
    <message id="alert.pleaseTryAgain"><translation>Inténtalo de nuevo.</translation></message>
    <message id="alert.comeBackInFewHours"><translation>Vuelve dentro de unas horas.</translation></message>
    <message id="alert.minimumThreeCharacters"><translation>Usa al menos tres caracteres.</translation></message>
    <message id="menu.moreGames"><translation>Más juegos</translation></message>
    <message id="gridlore.alsoByUs"><translation>De los creadores de Pelloquin</translation></message>
    <message id="gridlore.name"><translation>Gridlore</translation></message>
    <message id="gridlore.pitch"><translation>Encuentra el único camino que recorre cada cuadrícula. Puzles de lógica tranquilos, sin una sola suma.</translation></message>
</context>
</TS>
