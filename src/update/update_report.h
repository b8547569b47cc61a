#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/language/phrase.h"

// What the window tells the user about an update check: the status line, and one dialog. Its
// texts are phrases of the context "UpdateReport", which the window translates.
struct UpdateReport {
    enum class Dialog {
        question,     // a newer version: "Open the update page?"
        information,  // this version is the latest
        warning,      // the check failed
    };

    Phrase status;
    Dialog dialog = Dialog::warning;
    Phrase title;
    // The dialog's paragraphs, shown with an empty line between them.
    std::vector<Phrase> text;
    // The page to open when the user answers the question with yes; empty otherwise.
    std::string page;

    // The dialog's text in English.
    std::string english_text() const;
    bool operator==(const UpdateReport&) const = default;
};

// The report on an update information document, for a program at `current_version`.
// `latest_version` (else `version`) is compared with it; `update_page` (else `download_page`)
// is opened only when it is an http or https address with a host, else `fallback_page`;
// `message` replaces the first line. A member that is null, false, 0, "", [] or {} counts
// as missing; a member that is not text counts as its JSON text.
UpdateReport report_update_info(const nlohmann::ordered_json& info, std::string_view current_version,
                                std::string_view fallback_page);

// The report on a check that failed: `reason` is shown as it is, a paragraph each.
UpdateReport report_update_failure(std::vector<Phrase> reason);
