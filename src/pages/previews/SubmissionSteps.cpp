/*
 * Runs the wizard steps for choosing a template, typing its numbers and describing the puzzle. The
 * template carousel keeps the chosen index, which the numbers step reads on activation to place
 * the matching form. Leaving a step clears what it showed: slides stop, the placed form is
 * destroyed and the description fields are emptied.
 */
#include "pages/previews/SubmissionSteps.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/AudioManager.h"

namespace {

namespace Motion = AnimationData::PuzzleTemplates;

/// How far to the side a template slides, and how small it is while off centre.
constexpr double SlideDistance = 1000;
constexpr double OffCentreScale = 0.5;

// Reads the property by name, so it works for whatever item type has a "text" property.
QString TextOf(const QQuickItem* field) { return field->property("text").toString(); }

} // namespace

void TemplatePageLocal::OnActivated() {
    selectedPuzzleIndex = 0;
    if (!puzzleRects.isEmpty()) {
        Node* first = puzzleRects.first();
        // A slide still running would go on moving the template after it is centred here.
        Tweens::Kill(first);
        first->SetAnchoredPosition({0, 0});
        first->setScale(1);
        first->SetActive(true);
    }
    if (!puzzleImages.isEmpty()) Scene::SetActive(puzzleImages.first(), true);
    Scene::SetActive(arrowLeft, false);
    Scene::SetActive(arrowRight, true);
}

// Hides every template, so that activation only has to show the first. The selected index is kept,
// because the numbers step may read it after this page has gone.
void TemplatePageLocal::OnDeactivated() {
    for (Node* rect : puzzleRects) {
        Tweens::Kill(rect);
        rect->SetActive(false);
    }
    Scene::SetActive(arrowLeft, false);
    Scene::SetActive(arrowRight, false);
}

void TemplatePageLocal::Button_ArrowRight() {
    if (selectedPuzzleIndex >= puzzleRects.size() - 1) return;
    AudioManager::Instance().PlaySound(SoundName::GeneralClick);
    // AnimateTo takes the outgoing template from selectedPuzzleIndex, so the index may only change
    // afterwards.
    AnimateTo(selectedPuzzleIndex + 1, true);
    ++selectedPuzzleIndex;
    Scene::SetActive(arrowLeft, true);
    if (selectedPuzzleIndex == puzzleRects.size() - 1) Scene::SetActive(arrowRight, false);
}

void TemplatePageLocal::Button_ArrowLeft() {
    if (selectedPuzzleIndex <= 0) return;
    AudioManager::Instance().PlaySound(SoundName::GeneralClick);
    AnimateTo(selectedPuzzleIndex - 1, false);
    --selectedPuzzleIndex;
    if (selectedPuzzleIndex == 0) Scene::SetActive(arrowLeft, false);
    Scene::SetActive(arrowRight, true);
}

void TemplatePageLocal::AnimateTo(int newIndex, bool toRight) {
    Node* current = puzzleRects.at(selectedPuzzleIndex);
    Node* next = puzzleRects.at(newIndex);
    // Going right, the next template starts at 1000 and moves to 0 while the current one moves to
    // -1000; going left mirrors this.
    const double side = toRight ? SlideDistance : -SlideDistance;

    // A template that is still on its way out when it is called back must not be hidden by that old slide.
    Tweens::Kill(current);
    Tweens::MoveX(current, -side, Motion::Duration, Motion::Ease);
    // Once hidden, the template is put back to the centre at full size, ready to be shown again.
    Tweens::Scale(current, OffCentreScale, Motion::Duration, Motion::Ease).OnComplete([current] {
        current->SetActive(false);
        current->SetAnchoredPosition({0, current->AnchoredY()});
        current->setScale(1);
    });

    Tweens::Kill(next);
    next->SetAnchoredPosition({side, 0});
    next->setScale(OffCentreScale);
    next->SetActive(true);
    Tweens::MoveX(next, 0, Motion::Duration, Motion::Ease);
    Tweens::Scale(next, 1, Motion::Duration, Motion::Ease);
}

QString NumbersPageLocal::GetPuzzleInputValues() const {
    QString values;
    // An empty field still adds its space, so "3", "" and "5" give "3", two spaces, "5" and a
    // final space.
    for (const QQuickItem* field : puzzleInputFields) values += TextOf(field) + ' ';
    return values;
}

void NumbersPageLocal::OnActivated() {
    // The lookup gives null for an index without a form, and then only the fields already in the
    // list are asked for.
    QQmlComponent* form = templates ? numberForms.value(templates->GetCurrentSelectedIndex()) : nullptr;
    if (!form) return;
    QQuickItem* puzzle = Scene::Instantiate(form, puzzlePlaceToSpawn);
    for (QQuickItem* item : Scene::FindAll<QQuickItem>(puzzle)) {
        if (item->objectName() == formFieldName) puzzleInputFields.append(item);
    }
}

// The values must be read before this runs, since the template's fields leave the list here.
void NumbersPageLocal::OnDeactivated() {
    const QList<QQuickItem*> spawned = Scene::ChildrenOf(puzzlePlaceToSpawn);
    if (spawned.isEmpty()) return;
    // The fields of the scene stay; only those of the template go with it.
    QQuickItem* puzzle = spawned.first();
    // Must come before the destruction, or the list would hold pointers to deleted fields.
    puzzleInputFields.removeIf([puzzle](const QQuickItem* field) { return puzzle->isAncestorOf(field); });
    Scene::Destroy(puzzle);
}

// With no fields at all the description counts as valid.
bool PuzzleDescriptionPageLocal::IsDescriptionValid() const {
    return std::ranges::none_of(inputTexts,
                                [](const QQuickItem* field) { return TextOf(field).trimmed().isEmpty(); });
}

QStringList PuzzleDescriptionPageLocal::GetPuzzleDescription() const {
    QStringList texts;
    // Texts are returned untrimmed, although validation ignores surrounding spaces.
    for (const QQuickItem* field : inputTexts) texts << TextOf(field);
    return texts;
}

// Clears the fields for the next visit, so the description has to be fetched while the page is
// active.
void PuzzleDescriptionPageLocal::OnDeactivated() {
    for (QQuickItem* field : inputTexts) field->setProperty("text", QString());
}
