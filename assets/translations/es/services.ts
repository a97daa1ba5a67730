<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="menu.editProfile"><translation>Editar perfil</translation></message>
    <message id="menu.rate"><translation>Valorar</translation></message>
    <message id="menu.contact"><translation>Contacto</translation></message>
    <message id="menu.report"><translation>Reportar</translation></message>
    <message id="menu.terms"><translation>Condiciones de uso</translation></message>
    <message id="menu.privacy"><translation>Política de privacidad</translation></message>
    <message id="social.facebook"><translation>Facebook</translation></message>
    <message id="social.instagram"><translation>Instagram</translation></message>
    <message id="social.tikTok"><translation>TikTok</translation></message>
    <message id="social.youtube"><translation>YouTube</translation></message>
    <message id="tool.share"><translation>Compartir</translation></message>
    <message id="gridlore.tagline"><translation>Un solo camino por cada cuadrícula</translation></message>
    <message id="gridlore.try"><translation>Probar</translation></message>
    <message id="coins.watchAd"><translation>Ver un anuncio</translation></message>
    <message id="update.title"><translation>Actualización disponible</translation></message>
    <message id="update.text"><translation>Hay una versión más reciente de Pelloquin esperándote en la tienda.</translation></message>
    <message id="update.action"><translation>Actualizar</translation></message>
    <message id="report.title"><translation>¿Algo va mal?</translation></message>
    <message id="report.text"><translation>Cuéntanoslo por correo. En él figuran tu dispositivo y la versión del juego, y lo verás todo antes de enviarlo.</translation></message>
    <message id="report.action"><translation>Escribir el correo</translation></message>
    <message id="shareSheet.title"><translation>Compartir Pelloquin</translation></message>
    <message id="shareSheet.copyText"><translation>Copiar los enlaces</translation></message>
    <message id="shareSheet.copyPicture"><translation>Copiar la imagen</translation></message>
    <message id="adCard.title"><translation>Aquí iría un anuncio</translation></message>
    <message id="adCard.text"><translation>En un móvil, aquí se reproduciría un vídeo corto. Espera a que termine la cuenta atrás para ganar la recompensa.</translation></message>
    <message id="adCard.leave"><translation>Cerrar sin recompensa</translation></message>
    <message id="adCard.collect"><translation>Recoger</translation></message>
    <message id="consent.title"><translation>Anuncios y datos</translation></message>
    <message id="consent.text"><translation>¿Puede el juego mostrar anuncios y guardar estadísticas de uso? Este formulario es solo de prueba: nada sale de este ordenador.</translation></message>
    <message id="consent.accept"><translation>Acepto</translation></message>
    <message id="consent.refuse"><translation>No, gracias</translation></message>
    <message id="coins.claim"><translation>Recoger</translation></message>
</context>
</TS>
