/*
 * Gives short access to the platform's preferences and stores booleans in them as integers.
 */
#pragma once

#include "platform/PlatformServices.h"

inline IPreferences& Preferences() { return *PlatformServices::Current().preferences; }

/// Booleans, stored as the integers 1 and 0.
namespace PreferencesExtensions {

inline bool GetBool(const QString& key, bool defaultValue) {
    // The default is passed as 1 or 0, so it goes through the same comparison as a stored value.
    return Preferences().GetInt(key, defaultValue) == 1;
}

inline void SetBool(const QString& key, bool value) { Preferences().SetInt(key, value); }

} // namespace PreferencesExtensions
