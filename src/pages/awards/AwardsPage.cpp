#include "pages/awards/AwardsPage.h"

#include "engine/Scene.h"

void TrophyData::Initialise(const MonthlyPuzzleDataSo* data) {
    dataSo = data;
    emit Changed();
}

void TrophyData::OnActivated() {
    Node::OnActivated();
    // A day may have been solved since the trophy was last seen.
    emit Changed();
}

void AwardsPage::StartInit(int canvasScreenWidth) {
    const AwardsLayout layout{dataWidth, maxElementsPerRow, minElementsPerRow, minElementsDistance,
                              marginDistance};
    // The trophies keep to the column of the page's content, which is narrower than a wide screen.
    const int width = std::min(canvasScreenWidth, static_cast<int>(content->width()) + 2 * marginDistance);
    const AwardsLayout::Rows rows = layout.For(width);

    QQuickItem* row = nullptr;
    for (qsizetype i = 0; i < monthlyPuzzleData.size(); ++i) {
        if (i % rows.elementsPerRow == 0) {
            row = Scene::Instantiate(rowTemplate, content, {{"spacing", rows.spacing}});
        }
        Scene::Instantiate<TrophyData>(trophyTemplate, row, {{"width", dataWidth}})
            ->Initialise(monthlyPuzzleData[i]);
    }
}
