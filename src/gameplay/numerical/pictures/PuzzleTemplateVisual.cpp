#include "gameplay/numerical/pictures/PuzzleTemplateVisual.h"

#include "engine/Drawing.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/player/GameOptions.h"
#include "framework/player/ThemeColor.h"

namespace {

constexpr char EntryTag[] = "Entry";

QString MarkedUp(const QString& entry) {
    const QString asked = "<color=" + ThemeColor::MainColor().name().toUpper() + ">?</color>";
    // The sign comes first, or it would also replace the "/" of the closing tag.
    return GameOptions::WithDivisionSign(entry).replace('?', asked);
}

} // namespace

void PuzzleTemplateVisual::PopulateData(const QStringList& entries) {
    if (stringEntries.isEmpty()) MakeFigure();
    if (entries.size() < stringEntries.size())
        Log::Error("Too few entries for the picture " + NameOf(puzzleTemplate));
    for (qsizetype i = 0; i < stringEntries.size(); ++i)
        Graphic::SetText(stringEntries[i], MarkedUp(entries.value(i)));
}

void PuzzleTemplateVisual::MakeFigure() {
    Scene::Walk(Scene::Instantiate(figure, this), [this](QQuickItem* item) {
        if (Graphic::HasTag(item, EntryTag)) stringEntries.append(item);
    });
}

void SampleTemplateVisual::OnActivated() {
    PopulateData(entries);
    // A sample is shown small, and its drawings need no more pixels than it is shown with.
    Scene::Walk(this, [this](QQuickItem* item) {
        if (auto* drawing = qobject_cast<Drawing*>(item)) drawing->setProperty("detail", scale());
    });
}
