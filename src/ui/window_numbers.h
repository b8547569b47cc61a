#pragma once

#include <cstdint>

#include <QString>

// Sizes and times as the window shows them, in its language: the units, the decimal separator
// and the date pattern come from its translation, the same as the phone page's ("1,5 Ko" in
// French, "17.12.2026 21:05" in German; "1.5 KB" and "2026-12-17 21:05" in English).
QString window_size_text(std::uintmax_t size);
QString window_time_text(double mtime);
