#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/page/page_texts.h"
#include "server/page/plural_rules.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

json read_json(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return json::parse(in);
}

std::set<std::string> placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{[a-z]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The forms a language needs for whole numbers, as its rule gives them.
std::set<std::string> forms_used(const std::string& language)
{
    std::set<std::string> forms;
    for (std::uint64_t n = 0; n <= 1000; ++n)
        forms.insert(std::string(plural_form_name(plural_form(language, n))));
    forms.insert(std::string(plural_form_name(plural_form(language, 1000000))));
    return forms;
}

// The shipped catalogues are the copy in the fixture's resources.
class PageTextsTest : public TempFoldersTest {
protected:
    fs::path shipped() const { return resources.translations / "page"; }
};

}  // namespace

// Every catalogue has every English key, the same placeholders, and each plural form its
// language uses: a translation that drops "{name}" or a Polish "few" fails here.
TEST_F(PageTextsTest, EveryLanguageIsCompleteWithTheSamePlaceholders)
{
    const json english = read_json(shipped() / "en.json").at("strings");
    int languages = 0;
    for (const auto& item : fs::directory_iterator(shipped())) {
        const json catalogue = read_json(item.path());
        const std::string tag = catalogue.at("language");
        SCOPED_TRACE(tag);
        EXPECT_EQ(item.path().stem().string(), tag);
        ++languages;
        for (const char* member : {"name", "english_name", "direction", "locale", "plural_rule", "decimal_separator",
                                   "time_format"})
            EXPECT_TRUE(catalogue.contains(member) && catalogue[member].is_string()) << member;
        EXPECT_EQ(catalogue.at("size_units").size(), 5u);
        EXPECT_TRUE(catalogue.at("direction") == "ltr" || catalogue.at("direction") == "rtl");
        EXPECT_EQ(catalogue.at("time_format").get<std::string>().find_first_of("aAbBp"), std::string::npos);
        const json& strings = catalogue.at("strings");
        for (const auto& [key, source] : english.items()) {
            ASSERT_TRUE(strings.contains(key)) << key;
            const json& text = strings.at(key);
            if (source.is_string()) {
                ASSERT_TRUE(text.is_string()) << key;
                EXPECT_EQ(placeholders(text), placeholders(source)) << key << ": " << text;
                continue;
            }
            ASSERT_TRUE(text.is_object()) << key;
            std::set<std::string> forms;
            for (const auto& [form, form_text] : text.items()) {
                forms.insert(form);
                auto wanted = placeholders(source.at("other"));
                auto got = placeholders(form_text);
                // A form for zero, one or two may say its number in words.
                if (form == "zero" || form == "one" || form == "two") {
                    wanted.erase("{count}");
                    got.erase("{count}");
                }
                EXPECT_EQ(got, wanted) << key << "." << form << ": " << form_text;
            }
            auto needed = forms_used(tag);
            needed.insert("other");
            EXPECT_EQ(forms, needed) << key;
        }
        for (const auto& [key, text] : strings.items())
            EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
    }
    EXPECT_EQ(languages, 13);
}

// A key a language lacks comes from English and is named once, when the catalogues are read.
TEST_F(PageTextsTest, MissingKeyFallsBackToEnglishAndIsReportedOnce)
{
    const fs::path folder = temp / "page";
    fs::create_directories(folder);
    fs::copy_file(shipped() / "en.json", folder / "en.json");
    json german = read_json(shipped() / "de.json");
    german["strings"].erase("send_title");
    std::ofstream(folder / "de.json") << german.dump();

    std::ostringstream report;
    const auto catalogues = PageCatalogues::load(folder, report);
    EXPECT_NE(report.str().find("de"), std::string::npos);
    EXPECT_NE(report.str().find("send_title"), std::string::npos);
    const std::string reported = report.str();

    const PageTexts& texts = catalogues->texts("de");
    EXPECT_EQ(texts.text("send_title"), "Send to PC");
    EXPECT_NE(texts.text("send_note"), catalogues->texts("en").text("send_note"));
    for (int i = 0; i < 3; ++i)
        texts.text("send_title");
    EXPECT_EQ(report.str(), reported);
    EXPECT_EQ(&catalogues->texts("xx"), &catalogues->texts("en"));
}

// Counts, sizes and placeholders as each language writes them.
TEST_F(PageTextsTest, CountsAndSizesFollowTheLanguage)
{
    std::ostringstream report;
    const auto catalogues = PageCatalogues::load(shipped(), report);
    EXPECT_EQ(report.str(), "");
    const PageTexts& english = catalogues->texts("en");
    EXPECT_EQ(english.count_text("form_sent", 1), "1 file sent to the PC.");
    EXPECT_EQ(english.count_text("form_sent", 3), "3 files sent to the PC.");
    EXPECT_EQ(english.text("upload_failed", {{"name", "a{b}.txt"}, {"reason", "{name}"}}),
              "Upload of a{b}.txt failed: {name}");
    EXPECT_EQ(english.size_text(1536), "1.5 KB");
    EXPECT_EQ(english.size_text(1023), "1023 B");
    EXPECT_EQ(catalogues->texts("de").size_text(1536), "1,5 KB");
    EXPECT_EQ(catalogues->texts("fr").size_text(3 * 1024 * 1024 / 2), "1,5 Mo");

    // Polish says 3 and 22 files alike, and 5 and 12 files otherwise.
    const json polish_forms = read_json(shipped() / "pl.json").at("strings").at("form_sent");
    const std::pair<int, const char*> polish_counts[] = {{1, "one"}, {3, "few"}, {22, "few"}, {5, "many"}, {12, "many"}};
    for (const auto& [count, form] : polish_counts) {
        std::string expected = polish_forms.at(form);
        expected.replace(expected.find("{count}"), 7, std::to_string(count));
        EXPECT_EQ(catalogues->texts("pl").count_text("form_sent", count), expected) << count;
    }
    EXPECT_EQ(catalogues->texts("ar").direction(), "rtl");
    EXPECT_EQ(catalogues->tags().front(), "en");
}
