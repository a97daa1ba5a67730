#pragma once

#include <QString>

/// Renames an unreadable file so that writing a new one does not destroy it. Answers whether that worked.
bool KeepDamagedFileAside(const QString& path);
