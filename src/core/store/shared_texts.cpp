#include "core/store/shared_texts.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/platform/crypto.h"
#include "core/platform/utf8_path.h"
#include "core/store/replace_file.h"
#include "core/store/settings.h"
#include "core/text.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The window and the server threads all read and write the texts: one lock keeps each
// read-change-write whole.
std::mutex texts_mutex;

constexpr std::string_view TEXT_SUFFIX = ".json";
constexpr std::size_t KEY_DIGITS = 17;  // microseconds since the Unix epoch
constexpr std::size_t ID_DIGITS = 16;

std::string random_text_id() { return hex(random_bytes(8)); }

std::optional<SharedText> text_of(const json& item)
{
    try {
        return SharedText{item.at("id").get<std::string>(), item.at("text").get<std::string>(),
                          item.at("source").get<std::string>(), item.value("address", ""),
                          item.at("time").get<double>(), item.value("device", "")};
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// A text's file name, "<key>-<id>.json": its key sorts as the texts arrived, newest last.
// Keys grow within a run even for texts of one microsecond.
std::string file_name_for(const SharedText& text)
{
    static long long last_key = 0;
    const long long key = std::max(static_cast<long long>(text.time * 1e6), last_key + 1);
    last_key = key;
    std::string digits = std::to_string(key);
    if (digits.size() < KEY_DIGITS)
        digits.insert(0, KEY_DIGITS - digits.size(), '0');
    return digits + "-" + text.id + std::string(TEXT_SUFFIX);
}

// The id in a text's file name, or "" for a name that is no text's.
std::string_view id_in(std::string_view name)
{
    if (name.size() != KEY_DIGITS + 1 + ID_DIGITS + TEXT_SUFFIX.size() || !name.ends_with(TEXT_SUFFIX) ||
        name[KEY_DIGITS] != '-')
        return {};
    return name.substr(KEY_DIGITS + 1, ID_DIGITS);
}

// What cannot be read is kept for whoever wants to look, and never written over.
void set_aside(const fs::path& path)
{
    std::error_code ignored;
    fs::rename(path, fs::path(path) += ".broken", ignored);
}

// The texts of an earlier version, all in one file: each becomes a file of its own, once.
void move_in_one_file_texts(const DataFolders& folders)
{
    std::error_code ec;
    if (!fs::exists(folders.texts_file(), ec))
        return;
    const auto content = read_replaced_file(folders.texts_file());
    const json saved = content ? json::parse(*content, nullptr, false) : json(json::value_t::discarded);
    if (!saved.is_array())
        return set_aside(folders.texts_file());
    // Newest first there: the oldest takes its name first.
    for (auto item = saved.rbegin(); item != saved.rend(); ++item) {
        // An entry that is not whole is left out; the others stand.
        if (const auto text = text_of(*item); text && text->id.size() == ID_DIGITS)
            replace_file(folders.texts() / file_name_for(*text), shared_text_json(*text).dump());
    }
    fs::remove(folders.texts_file());
}

// The texts' file names, oldest first.
std::vector<std::string> text_names(const DataFolders& folders)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folders.texts(), ec)) {
        std::string name = utf8_of(entry.path().filename());
        if (!id_in(name).empty())
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct KeptText {
    SharedText text;
    std::string name;
};

// Every text, newest first; one whose file cannot be read is set aside.
std::vector<KeptText> read_texts(const DataFolders& folders)
{
    move_in_one_file_texts(folders);
    const auto names = text_names(folders);
    std::vector<KeptText> texts;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const fs::path path = folders.texts() / *name;
        const auto content = read_replaced_file(path);
        if (!content)
            continue;  // gone meanwhile
        const auto text = text_of(json::parse(*content, nullptr, false));
        if (!text) {
            set_aside(path);
            continue;
        }
        texts.push_back({*text, *name});
    }
    return texts;
}

void remove_text_file(const DataFolders& folders, const std::string& name)
{
    std::error_code ignored;
    fs::remove(folders.texts() / name, ignored);
}

}  // namespace

json shared_text_json(const SharedText& text)
{
    return {{"id", text.id}, {"text", text.text}, {"source", text.source}, {"address", text.address},
            {"time", text.time}, {"device", text.device}};
}

SharedText add_text(const DataFolders& folders, std::string text, std::string source, std::string address, double now,
                    std::string device)
{
    std::lock_guard lock(texts_mutex);
    move_in_one_file_texts(folders);
    SharedText added{random_text_id(), std::move(text), std::move(source), std::move(address), now, std::move(device)};
    // Only its own bytes are written: the others stay as they are.
    replace_file(folders.texts() / file_name_for(added), shared_text_json(added).dump());
    const auto names = text_names(folders);
    for (std::size_t i = 0; i + MAX_KEPT_TEXTS < names.size(); ++i)
        remove_text_file(folders, names[i]);
    return added;
}

std::vector<SharedText> cleanup_and_list_texts(const DataFolders& folders, double now)
{
    const auto limit = retention_period(configured_retention(load_config(folders))).seconds;
    std::lock_guard lock(texts_mutex);
    std::vector<SharedText> texts;
    for (auto& kept : read_texts(folders)) {
        // Older than the period, as files are: strictly. One that cannot be removed now goes
        // at the next pass; nobody sees it meanwhile.
        if (limit && now - kept.text.time > *limit) {
            remove_text_file(folders, kept.name);
            continue;
        }
        texts.push_back(std::move(kept.text));
    }
    return texts;
}

bool remove_text(const DataFolders& folders, std::string_view id)
{
    std::lock_guard lock(texts_mutex);
    move_in_one_file_texts(folders);
    for (const std::string& name : text_names(folders)) {
        if (id_in(name) == id) {
            fs::remove(folders.texts() / name);
            return true;
        }
    }
    return false;
}

std::string first_web_link(std::string_view text)
{
    const std::string lower = ascii_lowercase(text);
    for (std::size_t at = 0; at < lower.size(); ++at) {
        const bool starts = lower.compare(at, 7, "http://") == 0 || lower.compare(at, 8, "https://") == 0;
        // A link starts a word: "xhttp://" is no link.
        const char before = at > 0 ? lower[at - 1] : ' ';
        if (!starts || (before >= 'a' && before <= 'z') || (before >= '0' && before <= '9'))
            continue;
        std::size_t end = at;
        while (end < text.size() && !is_ascii_space(text[end]))
            ++end;
        // Punctuation after a link belongs to the sentence.
        while (end > at && std::string_view(".,;:!?)]}'\"").find(text[end - 1]) != std::string_view::npos)
            --end;
        const std::string_view link = text.substr(at, end - at);
        if (link.size() > (lower.compare(at, 8, "https://") == 0 ? 8u : 7u))
            return std::string(link);
    }
    return {};
}
