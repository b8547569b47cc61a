#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#ifdef _WIN32
extern char** _environ;
#endif

// The window's tests share one application object, as the program does.
int main(int argc, char** argv)
{
#ifdef _WIN32
    // Wine hands no QT_ variable from the build machine to a Windows program, so CTest names
    // them TANDREL_QT_ there: each becomes the QT_ variable it stands for.
    std::vector<std::string> renamed;
    for (char** entry = _environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("TANDREL_QT_", 0) == 0)
            renamed.push_back(variable.substr(8));
    }
    for (const std::string& variable : renamed)
        _putenv(variable.c_str());
#endif
#ifdef TANDREL_TEST_FONTS
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", TANDREL_TEST_FONTS);
#endif
    // Widget tests never need a screen, also when the test list is read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
