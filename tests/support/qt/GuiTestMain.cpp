// main() of the GUI test binaries: a QApplication on the offscreen platform (unless the
// environment names another), the program's resources as the desktop program installs them,
// then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "resources/ProgramResources.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallProgramResources();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
