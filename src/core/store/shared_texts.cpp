#include "core/store/shared_texts.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "core/platform/crypto.h"
#include "core/store/replace_file.h"
#include "core/store/settings.h"
#include "core/text.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The window and the server threads all read and write the file: one lock keeps each
// read-change-write whole.
std::mutex texts_mutex;

std::string random_text_id() { return hex(random_bytes(8)); }

std::vector<SharedText> read_texts(const DataFolders& folders)
{
    const auto content = read_replaced_file(folders.texts_file());
    if (!content)
        return {};
    const json saved = json::parse(*content, nullptr, false);
    std::vector<SharedText> texts;
    if (!saved.is_array())
        return texts;
    for (const auto& item : saved) {
        try {
            texts.push_back(SharedText{item.at("id").get<std::string>(), item.at("text").get<std::string>(),
                                       item.at("source").get<std::string>(), item.value("address", ""),
                                       item.at("time").get<double>(), item.value("device", "")});
        } catch (const json::exception&) {
            // An entry that is not whole is left out; the others stand.
        }
    }
    return texts;
}

void write_texts(const DataFolders& folders, const std::vector<SharedText>& texts)
{
    json saved = json::array();
    for (const auto& text : texts) {
        saved.push_back({{"id", text.id}, {"text", text.text}, {"source", text.source}, {"address", text.address},
                         {"time", text.time}, {"device", text.device}});
    }
    replace_file(folders.texts_file(), saved.dump(1));
}

}  // namespace

SharedText add_text(const DataFolders& folders, std::string text, std::string source, std::string address, double now,
                    std::string device)
{
    std::lock_guard lock(texts_mutex);
    auto texts = read_texts(folders);
    SharedText added{random_text_id(), std::move(text), std::move(source), std::move(address), now, std::move(device)};
    texts.insert(texts.begin(), added);
    if (texts.size() > MAX_KEPT_TEXTS)
        texts.resize(MAX_KEPT_TEXTS);
    write_texts(folders, texts);
    return added;
}

std::vector<SharedText> cleanup_and_list_texts(const DataFolders& folders, double now)
{
    const auto limit = retention_period(configured_retention(load_config(folders))).seconds;
    std::lock_guard lock(texts_mutex);
    auto texts = read_texts(folders);
    if (!limit)
        return texts;
    // Older than the period, as files are: strictly.
    const auto expired = std::erase_if(texts, [&](const SharedText& text) { return now - text.time > *limit; });
    if (expired > 0) {
        try {
            write_texts(folders, texts);
        } catch (const fs::filesystem_error&) {
            // They go at the next pass; nobody sees them meanwhile.
        }
    }
    return texts;
}

bool remove_text(const DataFolders& folders, std::string_view id)
{
    std::lock_guard lock(texts_mutex);
    auto texts = read_texts(folders);
    if (std::erase_if(texts, [&](const SharedText& text) { return text.id == id; }) == 0)
        return false;
    write_texts(folders, texts);
    return true;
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
