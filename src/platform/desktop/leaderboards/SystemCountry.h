#pragma once

#include <QLocale>

/// The two-letter country of the system's locale, or an empty text.
inline QString SystemCountryCode() { return QLocale::territoryToCode(QLocale::system().territory()); }
