// The main of test programs that need a Qt application: a QGuiApplication
// (fonts, painting), or a QApplication for the tests that drive windows
// (built with QINDAR_TEST_WIDGETS).

#ifdef QINDAR_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests run on the offscreen platform with a font configuration that
    // knows no fonts, so that only the fonts a test installs exist and a
    // missing face cannot be hidden by a system one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", QINDAR_TEST_FONTCONFIG);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
