#include "tests/editor/shell/editor_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QTest>

#include "editor/tools/save_clip_dlg.h"
#include "platform/settings.h"
#include "tests/support/recorders.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {

bool Soon(const std::function<bool()>& done) {
    constexpr int kLookMs = 20;
    Deadline deadline;
    while (!QTest::qWaitFor(done, kLookMs)) {
        if (deadline.Passed()) return false;
    }
    return true;
}

EditorTest::EditorTest() {
    // A busy machine must not end playback with a message.
    ApplicationProfile().SetInt(kConfigSection, "StopPlayback", 0);
    ApplicationProfile().SetString(kConfigSection, "ProjectFolder", folder.Path());
    // Queued, because Qt does not fire a timer again while its last call is in a dialog's loop.
    QObject::connect(
        &m_user, &QTimer::timeout, &m_user, [this] { AnswerDialog(); }, Qt::QueuedConnection);
    m_user.start(5);
    Start();
}

EditorTest::~EditorTest() {
    Quit();
    EXPECT_TRUE(m_answers.empty()) << "a dialog that was expected did not open";
}

void EditorTest::Start(const std::filesystem::path& file) {
    Quit();
    ASSERT_TRUE(app.emplace().InitInstance(file));
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

QAction& EditorTest::Action(const char* name) {
    auto* action = Frame().findChild<QAction*>(name);
    if (!action) throw std::invalid_argument(name);
    Frame().UpdateCommands();
    return *action;
}

/// The timeline's bar and the deck's have labels of the same names, and one of them is hidden.
QString EditorTest::Text(const char* label) {
    for (const QLabel* candidate : Frame().findChildren<QLabel*>(label)) {
        if (candidate->isVisibleTo(&Frame())) return candidate->text();
    }
    return {};
}

void EditorTest::Run(const char* name) {
    ASSERT_TRUE(Action(name).isEnabled()) << name;
    Action(name).trigger();
}

void EditorTest::Press(QKeySequence keys) {
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::keySequence(Frame().windowHandle(), keys);
}

std::filesystem::path EditorTest::AddClip(const ClipRecipe& recipe, const char* name) {
    const std::filesystem::path files[] = {MakeClip(folder / name, recipe)};
    EXPECT_EQ(Timeline().AddFiles(files), 1);
    return files[0];
}

void EditorTest::Drop(const std::filesystem::path& file) {
    QMimeData offered;
    offered.setUrls({QUrl::fromLocalFile(PathText(file))});
    QDragEnterEvent enter({}, Qt::MoveAction | Qt::CopyAction, &offered, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop({}, Qt::MoveAction | Qt::CopyAction, &offered, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&Frame(), &enter);
    QApplication::sendEvent(&Frame(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QApplication::processEvents();
}

EditorTest::Answer EditorTest::Choosing(const std::filesystem::path& file, int type) {
    return [=](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        chooser.selectNameFilter(chooser.nameFilters().at(type));
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(PathText(file));
        dialog.accept();
    };
}

EditorTest::Answer EditorTest::Clicking(int standardButton) {
    return [=](QDialog& dialog) {
        dynamic_cast<QMessageBox&>(dialog)
            .button(static_cast<QMessageBox::StandardButton>(standardButton))
            ->click();
    };
}

void EditorTest::AnswerDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool closesItself = qobject_cast<CSaveClipDlg*>(dialog) || qobject_cast<QProgressDialog*>(dialog);
    if (!dialog || closesItself || dialog->property("answered").toBool()) return;
    dialog->setProperty("answered", true);

    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->standardButtons() == QMessageBox::Ok) {
        messages.push_back(box->text().toStdString());
        return box->accept();
    }
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
        return dialog->reject();
    }
    const Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer(*dialog);
}

}  // namespace vindral::test
