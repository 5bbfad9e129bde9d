// The main of every Qt window test: an application under the offscreen platform (the
// tests are listed at build time without a display too), for a user whose separator is
// the decimal point, whatever the locale of the machine the tests run on; a test that
// wants a comma gives its window one.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
