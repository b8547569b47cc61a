#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kainjow/mustache.hpp>
#include <nlohmann/json.hpp>

// A placeholder and its value: {"name", "photo.jpg"} fills "{name}".
using TextValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The page's texts in one language, from one catalogue file of translations/page/.
class PageTexts {
public:
    PageTexts(nlohmann::json catalogue, const PageTexts* english);

    const std::string& tag() const { return tag_; }        // "pt-BR": the page's lang attribute
    const std::string& name() const { return name_; }      // in the language itself: "Deutsch"
    const std::string& direction() const { return direction_; }  // "ltr" or "rtl"

    // The text of `key` with its placeholders filled; the key itself when no catalogue has it.
    std::string text(std::string_view key, TextValues values = {}) const;
    // The form of `key` that this language uses for `count`, with "{count}" and the other
    // placeholders filled.
    std::string count_text(std::string_view key, std::uint64_t count, TextValues values = {}) const;
    // "1.5 MB", "1,5 Mo": the decimal separator and units of the language.
    std::string size_text(std::uint64_t bytes) const;
    // A file's time in the PC's zone, as the language writes dates.
    std::string time_text(double mtime) const;

    // The plain texts, for {{t.key}} in a template; no placeholders left but per-request ones.
    const kainjow::mustache::data& template_texts() const { return template_texts_; }
    // What the page's script needs, as JSON that is safe inside a script element: tag,
    // locale, direction, units and every text.
    const std::string& script_texts() const { return script_texts_; }

    // Keys of the English catalogue this one lacks, filled from English.
    const std::vector<std::string>& missing_keys() const { return missing_keys_; }

private:
    const nlohmann::json* entry(std::string_view key) const;

    std::string tag_;
    std::string name_;
    std::string direction_;
    std::string decimal_separator_;
    std::vector<std::string> size_units_;
    std::string time_format_;
    nlohmann::json strings_;
    std::vector<std::string> missing_keys_;
    kainjow::mustache::data template_texts_;
    std::string script_texts_;
};

// Every language the page speaks, read once at start.
class PageCatalogues {
public:
    // Reads every "<tag>.json" of `folder`; "en.json" must be there. Each key a language
    // lacks is taken from English and named once on `report`. Throws std::runtime_error when
    // English is missing or a file is not a catalogue.
    static std::shared_ptr<const PageCatalogues> load(const std::filesystem::path& folder, std::ostream& report);

    // The texts of `tag`, or English when it is not one of `tags()`.
    const PageTexts& texts(std::string_view tag) const;
    // Every tag, English first.
    std::span<const std::string> tags() const { return tags_; }

private:
    std::vector<std::string> tags_;
    std::map<std::string, std::unique_ptr<PageTexts>, std::less<>> languages_;
};
