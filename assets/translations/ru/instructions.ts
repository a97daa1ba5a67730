<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="instructions.title"><translation>Как играть</translation></message>
    <message id="instructions.modes"><translation>Режимы</translation></message>
    <message id="instructions.help"><translation>Помощь и монеты</translation></message>
    <message id="instructions.crossMath"><translation>Расставьте плитки так, чтобы все строки и столбцы стали верными равенствами. Перетащите плитку или коснитесь клетки, затем плитки.</translation></message>
    <message id="instructions.sticks"><translation>Равенство неверное. Исправьте его, переложив не больше спичек, чем разрешено.</translation></message>
    <message id="instructions.numbersSum"><translation>Каждая строка и столбец должны дать свою сумму. Обведите нужные цифры, сотрите остальные — не оставляйте ни одной нерешённой.</translation></message>
    <message id="instructions.interactiveCalculation"><translation>Получите число вверху. Коснитесь числа, знака и второго числа, чтобы их объединить, и продолжайте, пока не получите его.</translation></message>
    <message id="instructions.numericalTitle"><translation>Найдите число</translation></message>
    <message id="instructions.numerical"><translation>Каждая картинка подчиняется скрытому правилу. Разгадайте его и введите число вместо вопросительного знака.</translation></message>
    <message id="instructions.hintsTitle"><translation>Подсказки</translation></message>
    <message id="instructions.hints"><translation>Подсказка ставит на место одну деталь или раскрывает правило. Иногда можно открыть всё решение. Купленное остаётся у вас.</translation></message>
    <message id="instructions.skipsTitle"><translation>Пропуск</translation></message>
    <message id="instructions.skips"><translation>Совсем застряли? Заплатите немного монет, чтобы пропустить головоломку и перейти к следующей.</translation></message>
    <message id="instructions.coinsTitle"><translation>Монеты</translation></message>
    <message id="instructions.coins"><translation>Монеты тратятся на подсказки, решения и пропуски. Их можно заработать, решая головоломки самостоятельно.</translation></message>
    <message id="instructions.breaksTitle"><translation>Перерыв</translation></message>
    <message id="instructions.breaks"><translation>Выходите когда угодно. Бесконечная головоломка каждого уровня сложности дождётся вас такой, какой вы её оставили.</translation></message>
</context>
</TS>
