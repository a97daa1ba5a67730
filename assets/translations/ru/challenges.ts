<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="challenges.title"><translation>Задания</translation></message>
    <message id="challenges.intro"><translation>Решайте головоломки и получайте монеты. Каждое задание действует один день, потом его сменяет новое.</translation></message>
    <message id="challenges.claim"><translation>Взять</translation></message>
    <message id="challenges.claimed"><translation>Получено</translation></message>
    <message id="challenges.rewardTitle"><translation>Задание выполнено!</translation></message>
    <message id="challenges.rewardText"><translation>Отличная игра! Вот ваша награда.</translation></message>
    <message id="challenges.any" numerus="yes">
        <translation>
            <numerusform>Решите одну головоломку любого вида</numerusform>
            <numerusform>Решите {0} головоломки любого вида</numerusform>
            <numerusform>Решите {0} головоломок любого вида</numerusform>
        </translation>
    </message>
    <message id="challenges.category" numerus="yes">
        <translation>
            <numerusform>{0}: решите одну головоломку</numerusform>
            <numerusform>{1}: решите {0} головоломки</numerusform>
            <numerusform>{1}: решите {0} головоломок</numerusform>
        </translation>
    </message>
    <message id="challenges.difficulty" numerus="yes">
        <translation>
            <numerusform>{0}: решите одну головоломку уровня «{1}»</numerusform>
            <numerusform>{1}: решите {0} головоломки уровня «{2}»</numerusform>
            <numerusform>{1}: решите {0} головоломок уровня «{2}»</numerusform>
        </translation>
    </message>
    <message id="challenges.time" numerus="yes">
        <translation>
            <numerusform>{0}: решите одну головоломку не дольше чем за {1} мин.</numerusform>
            <numerusform>{1}: решите {0} головоломки, каждую не дольше чем за {2} мин.</numerusform>
            <numerusform>{1}: решите {0} головоломок, каждую не дольше чем за {2} мин.</numerusform>
        </translation>
    </message>
    <message id="challenges.playType" numerus="yes">
        <translation>
            <numerusform>{0}: решите одну головоломку</numerusform>
            <numerusform>{1}: решите {0} головоломки</numerusform>
            <numerusform>{1}: решите {0} головоломок</numerusform>
        </translation>
    </message>
</context>
</TS>
