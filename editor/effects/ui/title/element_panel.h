#pragma once

#include <QWidget>

#include "editor/effects/ui/title/title_options.h"

class QLayout;

namespace vindral {

class SampleView;

/// What the user can do to the elements of a title.
enum class ElementCommand {
    NewText,
    NewImage,
    Copy,
    Delete,
    MoveFront,
    MoveBack,
    CenterVertically,
    CenterHorizontally,
};

/// The controls that the title editor's pages have in common: the sample, the commands for elements, and
/// what the canvas shows.
class ElementPanel : public QWidget {
    Q_OBJECT

public:
    /// Its switches change `options`.
    explicit ElementPanel(TitleOptions& options);

    void RefreshSample(CTextObj& element);

signals:
    void CommandChosen(vindral::ElementCommand command);
    void PreviewRequested();
    void OptionsChanged();

private:
    QLayout* MakeCommands();
    QLayout* MakeCanvasChoices();
    QWidget* MakeSwitch(const QString& text, bool& option);
    QWidget* MakeBackgroundChoice(const QString& text, CanvasBackground background);
    /// What the canvas shows behind the elements: the picture, black or white.
    void SetBackground(CanvasBackground background);

    TitleOptions& m_options;
    SampleView* m_sample;
};

}  // namespace vindral
