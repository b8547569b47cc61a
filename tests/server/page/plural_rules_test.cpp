#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "server/page/plural_rules.h"

// Examples from the CLDR plural rules of each shipped language.
TEST(PluralForms, CldrExamples)
{
    struct Case {
        const char* language;
        std::vector<unsigned> counts;
        PluralForm form;
    };
    const std::array cases{
        Case{"en", {1}, PluralForm::one},
        Case{"en", {0, 2, 11, 101}, PluralForm::other},
        Case{"de", {1}, PluralForm::one},
        Case{"tr", {2}, PluralForm::other},
        Case{"fr", {0, 1}, PluralForm::one},
        Case{"fr", {2, 17, 999999}, PluralForm::other},
        Case{"fr", {1000000, 2000000}, PluralForm::many},
        Case{"pt-BR", {0, 1}, PluralForm::one},
        Case{"es", {0, 2}, PluralForm::other},
        Case{"es", {1}, PluralForm::one},
        Case{"it", {1000000}, PluralForm::many},
        Case{"pl", {1}, PluralForm::one},
        Case{"pl", {2, 3, 4, 22, 24, 102}, PluralForm::few},
        Case{"pl", {0, 5, 11, 12, 14, 21, 25, 112}, PluralForm::many},
        Case{"ru", {1, 21, 101, 1001}, PluralForm::one},
        Case{"ru", {2, 4, 22, 34}, PluralForm::few},
        Case{"ru", {0, 5, 11, 12, 14, 19, 100, 111}, PluralForm::many},
        Case{"ar", {0}, PluralForm::zero},
        Case{"ar", {1}, PluralForm::one},
        Case{"ar", {2}, PluralForm::two},
        Case{"ar", {3, 10, 103, 110}, PluralForm::few},
        Case{"ar", {11, 26, 99, 111}, PluralForm::many},
        Case{"ar", {100, 101, 102, 200}, PluralForm::other},
        Case{"zh-Hans", {0, 1, 2}, PluralForm::other},
        Case{"ja", {1}, PluralForm::other},
        Case{"ko", {1}, PluralForm::other},
    };
    for (const auto& c : cases) {
        for (const unsigned count : c.counts)
            EXPECT_EQ(plural_form_name(plural_form(c.language, count)), plural_form_name(c.form))
                << c.language << " " << count;
    }
}
