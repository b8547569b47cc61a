#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language/language_choice.h"

namespace {

const std::vector<std::string> SHIPPED = {"en", "de", "fr", "es", "pt-BR", "it", "pl",
                                          "ru", "tr", "zh-Hans", "ja", "ko", "ar"};

}  // namespace

TEST(LanguageChoice, NegotiationTable)
{
    struct Case {
        const char* accept_language;
        const char* cookie;
        const char* expected;
    };
    const std::string long_header = [] {
        std::string header;
        while (header.size() < 4096)
            header += "xx-YY;q=0.5, ";
        return header + "it;q=0.4";
    }();
    const std::array cases{
        Case{"es-ES,pt-BR;q=0.9", "", "es"},
        Case{"pt-PT", "", "pt-BR"},
        Case{"zh-Hant-TW,en;q=0.5", "", "en"},
        Case{"zh-TW", "", "en"},
        Case{"zh-HK,ja;q=0.8", "", "ja"},
        Case{"zh-CN", "", "zh-Hans"},
        Case{"zh", "", "zh-Hans"},
        Case{"zh-Hans-SG", "", "zh-Hans"},
        // The exact tag of a later language is not preferred over the base of an earlier one.
        Case{"fr-CA,pt-BR", "", "fr"},
        // Order by q value, whatever the order written.
        Case{"de;q=0.3,ko;q=0.9,fr;q=0.5", "", "ko"},
        Case{"de;q=0, fr", "", "fr"},
        Case{"nl, sv;q=0.8, pl;q=0.7", "", "pl"},
        Case{"*", "", "en"},
        Case{"*, de;q=0.5", "", "de"},
        Case{"", "", "en"},
        Case{"DE-at", "", "de"},
        Case{"PT_br", "", "pt-BR"},
        Case{"ar-EG,ar;q=0.9,en;q=0.8", "", "ar"},
        Case{"ru, ru, ru;q=0.1", "", "ru"},
        Case{";;;,,,=q;q=x", "", "en"},
        Case{"de;q=2, tr;q=abc, it", "", "it"},
        Case{"1de, d e, de-, -de, ja", "", "ja"},
        Case{"\xff\xfe, tr", "", "tr"},
        Case{long_header.c_str(), "", "it"},
        // The cookie wins over the header, when it names a language that is there.
        Case{"de", "fr", "fr"},
        Case{"de", "pt-br", "pt-BR"},
        Case{"de", "nl", "de"},
        Case{"de", "zh-TW", "de"},
        Case{"", "<script>", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_language(c.accept_language, c.cookie, SHIPPED), c.expected)
            << "Accept-Language: " << c.accept_language << ", cookie: " << c.cookie;
}
