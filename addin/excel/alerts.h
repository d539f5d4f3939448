// Messages shown to the user in Excel's alert box, as information alerts.
#pragma once

// Texts stored with a leading blank that becomes the counted string's length byte.
constexpr const char* AlertCantBuildParams = " Error: can't build function params!";
constexpr const char* AlertRegistrationFailed = " Error: Failed to register the XLL!";
constexpr const char* AlertLoaded = " %s Loaded!\nbuilt on %s at %s";
constexpr const char* AlertRemoved = " %s Removed!\nbuilt on %s at %s";

void ShowStoredAlert(const char* stored);

// AlertLoaded or AlertRemoved, with the title and the date and time of this build.
void ShowBuildAlert(const char* format);
