#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data_folders.h"

// Short texts and links passed between the phone and the PC, kept in the data folder's texts
// folder, a file each, until the auto-cleanup period has passed. A text's file is written once
// and never rewritten; one that cannot be read is set aside as "….broken". The one texts file
// of an earlier version is moved in when found, or set aside when it cannot be read.

struct SharedText {
    std::string id;       // 16 hex digits
    std::string text;     // UTF-8
    std::string source;   // "phone" or "pc"
    std::string address;  // the phone's address; empty for the PC
    double time = 0;      // when it arrived, in seconds since the Unix epoch
    std::string device;   // the paired device that sent it, when known ("iPhone · Safari")
};

inline constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;
// A client that posts without end cannot make the folder grow without end: past this many,
// the oldest text goes.
inline constexpr std::size_t MAX_KEPT_TEXTS = 500;

// `text` as JSON, as its file holds it and the phone's page reads it.
nlohmann::ordered_json shared_text_json(const SharedText& text);

// Adds `text` (valid UTF-8, at most MAX_TEXT_BYTES) as the newest and returns it. Throws
// filesystem_error when its file cannot be written.
SharedText add_text(const DataFolders& folders, std::string text, std::string source, std::string address,
                    double now, std::string device = {});

// Removes the texts older than the stored auto-cleanup period, then lists what is left,
// newest first.
std::vector<SharedText> cleanup_and_list_texts(const DataFolders& folders, double now);

// Removes the text `id`; false when there is none. Throws filesystem_error.
bool remove_text(const DataFolders& folders, std::string_view id);

// The first http or https link in `text`, or "" when there is none: what "Open" opens.
std::string first_web_link(std::string_view text);
