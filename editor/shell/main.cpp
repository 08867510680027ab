#include <QApplication>
#include <QCommandLineParser>
#include <cstdlib>

#include "editor/shell/cutdeck_app.h"
#include "editor/shell/stop_signals.h"
#include "widgets/qt_conversions.h"

int main(int argc, char** argv) {
    vindral::IgnoreWriteSignals();
    const QApplication application(argc, argv);
    vindral::CCutdeckApp editor;

    QCommandLineParser commandLine;
    commandLine.setApplicationDescription(vindral::CCutdeckApp::Description());
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    commandLine.addPositionalArgument("FILE", vindral::CCutdeckApp::tr("A project, AVI, WAV or image file."),
                                      "[FILE]");
    commandLine.process(application);

    if (!editor.InitInstance(vindral::ToPath(commandLine.positionalArguments().value(0))))
        return EXIT_FAILURE;
    return editor.Run();
}
