#pragma once

#include <gmock/gmock.h>

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <optional>

#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_app.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/timeline_wnd.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

/// Runs the event loop until `done()`. False when patience runs out.
bool Soon(const std::function<bool()>& done);

/// The whole editor in this process, and a user who answers its dialogs.
class EditorTest : public testing::Test {
protected:
    using Answer = std::function<void(QDialog&)>;

    EditorTest();
    ~EditorTest() override;

    /// Quits the editor that runs, and starts it again.
    void Start(const std::filesystem::path& file = {});
    void Quit() { app.reset(); }

    CMainFrame& Frame() { return app->MainFrame(); }
    CTimelineWnd& Timeline() { return Frame().View().Timeline(); }
    CMltAvi& Engine() { return Timeline().Engine(); }
    QAction& Action(const char* name);
    QString Text(const char* label);

    /// Triggers a command, which must be enabled.
    void Run(const char* name);
    void Press(QKeySequence keys);
    std::filesystem::path AddClip(const ClipRecipe& recipe = {}, const char* name = "clip.avi");
    void Drop(const std::filesystem::path& file);

    /// Each answer is for one dialog, in order. Boxes that only tell something go to `messages`.
    void Expect(Answer answer) { m_answers.push_back(std::move(answer)); }
    static Answer Choosing(const std::filesystem::path& file, int type = 0);
    static Answer Clicking(int standardButton);

    const TempFolder folder;
    std::optional<CCutdeckApp> app;
    std::vector<std::string> messages;

private:
    void AnswerDialog();

    std::deque<Answer> m_answers;
    QTimer m_user;
};

}  // namespace vindral::test
