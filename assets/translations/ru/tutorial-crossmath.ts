<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Коснитесь пустой клетки, чтобы выбрать её.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Теперь коснитесь плитки — она встанет в клетку.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>Плитку можно и перетащить в пустую клетку.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Большую сетку можно увеличить двумя пальцами или кнопкой «Масштаб» и двигать пальцем.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Понятно</translation></message>
</context>
</TS>
