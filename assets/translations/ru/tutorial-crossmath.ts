<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Заполните пустые клетки, чтобы все строки и столбцы стали верными равенствами. Коснитесь пустой клетки.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Теперь коснитесь плитки — она встанет в клетку.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>Плитку можно и перетащить. Она держится над пальцем: отпустите, когда плитка закроет пустую клетку.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Большую сетку можно увеличить двумя пальцами или кнопкой «Масштаб» и двигать пальцем.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Понятно</translation></message>
</context>
</TS>
