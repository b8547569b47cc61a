#pragma once

#include <QString>
#include <QStringList>

#include "core/resource_folders.h"

// The languages the window speaks: English and each translation in `resources`, by tag
// ("de", "pt-BR", "zh-CN"), English first.
QStringList window_languages(const ResourceFolders& resources);

// The language for the window: `chosen` (the user's setting) when it is one of `shipped`,
// else the best of the system's `ui_languages` ("de-DE", "de", "en-US"), as the page picks
// its language for a browser.
QString choose_window_language(const QStringList& ui_languages, const QString& chosen, const QStringList& shipped);

// Makes the application speak `tag`: its own texts and Qt's standard ones, numbers and dates
// in its way, and right to left for Arabic. Call before any window is made.
void apply_window_language(const ResourceFolders& resources, const QString& tag);

// The name of the language `tag` in that language: "Deutsch", "português (Brasil)".
QString language_name(const QString& tag);
