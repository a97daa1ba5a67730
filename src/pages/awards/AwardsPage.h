/*
 * Shows a trophy for each month's data, in rows. StartInit gets the number per row from
 * AwardsLayout, then creates the rows and their trophies in list order. A TrophyData stores no
 * figures, but works them out from its month when they are read, so the one Changed signal
 * refreshes them all.
 */
#pragma once

#include <QQmlComponent>

#include "pages/awards/AwardsLayout.h"
#include "pages/daily/MonthlyPuzzleDataSo.h"
#include "shell/navigation/PageData.h"

/// The trophy of one month, grey until every day of the month is solved.
class TrophyData : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trophy READ Trophy NOTIFY Changed)
    Q_PROPERTY(QString monthName READ MonthName NOTIFY Changed)
    Q_PROPERTY(QString progress READ Progress NOTIFY Changed)
    Q_PROPERTY(double progressValue READ ProgressValue NOTIFY Changed)
    Q_PROPERTY(bool won READ IsWon NOTIFY Changed)

public:
    // Keeps the pointer without owning it, so data has to outlive the trophy.
    void Initialise(const MonthlyPuzzleDataSo* data);

signals:
    void Changed();

protected:
    void OnActivated() override;

private:
    // The trophy is created before Initialise gives it a month, so these getters have to cope with
    // null: they give empty text, 0 or false until then.
    QString Trophy() const { return dataSo ? dataSo->TrophySprite() : QString(); }
    QString MonthName() const { return dataSo ? dataSo->GetLocalizedDate(false) : QString(); }
    QString Progress() const { return dataSo ? dataSo->TextProgress() : QString(); }
    double ProgressValue() const { return dataSo ? dataSo->ProgressValue() : 0; }
    bool IsWon() const { return dataSo && dataSo->AllMonthlyDaysCompleted(); }

    const MonthlyPuzzleDataSo* dataSo = nullptr;
};

/// The twelve trophies of the daily puzzles, in rows as wide as the screen allows.
class AwardsPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* trophyTemplate MEMBER trophyTemplate REQUIRED)
    Q_PROPERTY(QQmlListProperty<MonthlyPuzzleDataSo> monthlyPuzzleData READ MonthlyPuzzleData)
    Q_PROPERTY(double dataWidth MEMBER dataWidth)
    Q_PROPERTY(int maxElementsPerRow MEMBER maxElementsPerRow)
    Q_PROPERTY(int minElementsPerRow MEMBER minElementsPerRow)
    Q_PROPERTY(double minElementsDistance MEMBER minElementsDistance)
    Q_PROPERTY(int marginDistance MEMBER marginDistance)

protected:
    using PageData::StartInit;
    // Adds rows to content and clears none, so a second call would lay out the trophies again.
    void StartInit(int canvasScreenWidth) override;

private:
    QQmlListProperty<MonthlyPuzzleDataSo> MonthlyPuzzleData() { return {this, &monthlyPuzzleData}; }

    QQuickItem* content = nullptr;
    QQmlComponent* rowTemplate = nullptr;
    QQmlComponent* trophyTemplate = nullptr;
    QList<MonthlyPuzzleDataSo*> monthlyPuzzleData;
    // With these defaults, a width of 1000 leaves 860 between the margins. Three trophies of 300
    // would have a spacing of -20, so a row takes two, 260 apart.
    double dataWidth = 300;
    int maxElementsPerRow = 4;
    int minElementsPerRow = 2;
    double minElementsDistance = 50;
    int marginDistance = 70;
};
