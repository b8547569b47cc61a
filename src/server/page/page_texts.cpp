#include "server/page/page_texts.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "core/constants.h"
#include "core/transfer/file_info.h"
#include "core/platform/platform.h"
#include "server/page/plural_rules.h"
#include "server/page/script_json.h"

namespace fs = std::filesystem;
namespace mustache = kainjow::mustache;
using json = nlohmann::json;

namespace {

using TextValue = std::pair<std::string_view, std::string_view>;

// `text` with each "{name}" of `values` replaced; other braces stay as they are.
std::string filled(std::string_view text, std::span<const TextValue> values)
{
    std::string out;
    out.reserve(text.size() + 32);
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find('{', at);
        const auto close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
        if (value != values.end()) {
            out += value->second;
            at = close + 1;
        } else {
            out += '{';
            at = open + 1;
        }
    }
    return out;
}

// The product's name is the same in every language, so it is filled once, at start.
json with_product_name(const json& strings)
{
    json out = json::object();
    const std::array<TextValue, 1> app_value{{{"app", APP_NAME}}};
    for (const auto& [key, value] : strings.items()) {
        if (value.is_string()) {
            out[key] = filled(value.get<std::string>(), app_value);
        } else {
            json forms = json::object();
            for (const auto& [form, text] : value.items())
                forms[form] = filled(text.get<std::string>(), app_value);
            out[key] = std::move(forms);
        }
    }
    return out;
}

bool is_entry(const json& value)
{
    if (value.is_string())
        return true;
    if (!value.is_object() || !value.contains("other"))
        return false;
    for (const auto& form : value)
        if (!form.is_string())
            return false;
    return true;
}

}  // namespace

PageTexts::PageTexts(json catalogue, const PageTexts* english)
{
    tag_ = catalogue.at("language").get<std::string>();
    name_ = catalogue.at("name").get<std::string>();
    direction_ = catalogue.value("direction", "ltr");
    if (direction_ != "ltr" && direction_ != "rtl")
        throw std::runtime_error(tag_ + ": direction must be ltr or rtl");
    decimal_separator_ = catalogue.value("decimal_separator", english ? english->decimal_separator_ : ".");
    size_units_ = catalogue.value("size_units", english ? english->size_units_ : std::vector<std::string>{});
    if (size_units_.size() != 5)
        throw std::runtime_error(tag_ + ": size_units must name B, KB, MB, GB and TB");
    time_format_ = catalogue.value("time_format", english ? english->time_format_ : "%Y-%m-%d %H:%M");
    const std::string locale = catalogue.value("locale", tag_);

    const json& strings = catalogue.at("strings");
    for (const auto& [key, value] : strings.items()) {
        if (!is_entry(value))
            throw std::runtime_error(tag_ + ": \"" + key + "\" is neither a text nor forms with \"other\"");
    }
    strings_ = with_product_name(strings);
    if (english) {
        for (const auto& [key, value] : english->strings_.items()) {
            if (!strings_.contains(key)) {
                strings_[key] = value;
                missing_keys_.push_back(key);
            }
        }
    }

    mustache::data texts(mustache::data::type::object);
    for (const auto& [key, value] : strings_.items()) {
        if (value.is_string())
            texts.set(key, value.get<std::string>());
    }
    template_texts_ = std::move(texts);
    const json script_texts{
        {"tag", tag_}, {"locale", locale}, {"dir", direction_}, {"units", size_units_}, {"strings", strings_}};
    script_texts_ = script_json(script_texts.dump());
}

const json* PageTexts::entry(std::string_view key) const
{
    const auto found = strings_.find(key);
    return found == strings_.end() ? nullptr : &*found;
}

std::string PageTexts::text(std::string_view key, TextValues values) const
{
    const json* value = entry(key);
    if (!value || !value->is_string())
        return std::string(key);
    return filled(value->get_ref<const std::string&>(), std::span(values.begin(), values.size()));
}

std::string PageTexts::count_text(std::string_view key, std::uint64_t count, TextValues values) const
{
    const json* value = entry(key);
    if (!value || !value->is_object())
        return std::string(key);
    auto form = value->find(plural_form_name(plural_form(tag_, count)));
    if (form == value->end())
        form = value->find("other");
    const std::string number = std::to_string(count);
    std::vector<TextValue> all{{"count", number}};
    all.insert(all.end(), values.begin(), values.end());
    return filled(form->get_ref<const std::string&>(), all);
}

std::string PageTexts::size_text(std::uint64_t bytes) const
{
    const std::array<std::string_view, 5> units{size_units_[0], size_units_[1], size_units_[2], size_units_[3],
                                                size_units_[4]};
    return file_size_text(bytes, units, decimal_separator_);
}

std::string PageTexts::time_text(double mtime) const
{
    const std::tm local = platform::local_time(static_cast<std::time_t>(mtime));
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, time_format_.c_str(), &local);
    return std::string(text, length);
}

std::shared_ptr<const PageCatalogues> PageCatalogues::load(const fs::path& folder, std::ostream& report)
{
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + path.string());
        try {
            return json::parse(in);
        } catch (const json::exception& error) {
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    };
    auto catalogues = std::make_shared<PageCatalogues>();
    auto english = std::make_unique<PageTexts>(read(folder / "en.json"), nullptr);
    const PageTexts* base = english.get();
    catalogues->tags_.push_back(english->tag());
    catalogues->languages_.emplace(english->tag(), std::move(english));

    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.path().extension() == ".json" && item.path().stem() != "en")
            files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        try {
            auto texts = std::make_unique<PageTexts>(read(path), base);
            if (!texts->missing_keys().empty()) {
                report << "The " << texts->tag() << " page texts lack";
                for (const auto& key : texts->missing_keys())
                    report << ' ' << key;
                report << "; English stands in.\n";
            }
            catalogues->tags_.push_back(texts->tag());
            catalogues->languages_.emplace(texts->tag(), std::move(texts));
        } catch (const json::exception& error) {
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    }
    return catalogues;
}

const PageTexts& PageCatalogues::texts(std::string_view tag) const
{
    const auto found = languages_.find(tag);
    return found == languages_.end() ? *languages_.at("en") : *found->second;
}
