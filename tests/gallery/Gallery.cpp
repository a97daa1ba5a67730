/*
 * Saves screenshots as PNG files. The variants for pages and popups first check that the screen is
 * really open, so a tour that lost its way throws instead of saving a wrong picture.
 */
#include "gallery/Gallery.h"

void Gallery::Capture(const QString& name) {
    const QString path = output.filePath(name + ".png");
    if (!Screenshot().save(path)) throw std::runtime_error("Cannot write " + path.toStdString());
}

void Gallery::CapturePage(PageName page) {
    if (CurrentPage() != page)
        throw std::runtime_error("Did not reach the page " + NameOf(page).toStdString());
    Capture("page-" + NameOf(page));
}

void Gallery::CapturePopup(Popup popup) {
    if (!IsOpen(popup)) throw std::runtime_error("Did not reach the popup " + NameOf(popup).toStdString());
    Capture("popup-" + NameOf(popup));
}
