#include "editor/effects/ui/title/element_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "editor/effects/ui/title/sample_view.h"

namespace vindral {
namespace {

constexpr QSize kSampleSize{80, 80};
/// White letters and black shadows both show on it.
constexpr Rgb kSampleBackground{128, 128, 128};
constexpr int kButtonsInRow = 4;

}  // namespace

ElementPanel::ElementPanel(TitleOptions& options)
    : m_options(options), m_sample(new SampleView(kSampleSize)) {
    auto* panel = new QGridLayout(this);
    panel->setContentsMargins({});
    panel->addWidget(m_sample, 0, 0, 2, 1);
    panel->addLayout(MakeCommands(), 0, 1);
    panel->addLayout(MakeCanvasChoices(), 1, 1);
}

void ElementPanel::RefreshSample(CTextObj& element) {
    m_sample->Show(element.DrawSample(m_sample->SampleWidth(), m_sample->SampleHeight(), kSampleBackground));
}

QLayout* ElementPanel::MakeCommands() {
    auto* grid = new QGridLayout;
    const auto addButton = [&](const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        grid->addWidget(button, grid->count() / kButtonsInRow, grid->count() % kButtonsInRow);
        return button;
    };
    const auto choose = [this](ElementCommand command) { return [=, this] { emit CommandChosen(command); }; };
    const auto addCommand = [&](const QString& text, ElementCommand command) {
        connect(addButton(text), &QPushButton::clicked, this, choose(command));
    };

    auto* kinds = new QMenu(this);
    kinds->addAction(tr("&Text"), this, choose(ElementCommand::NewText));
    kinds->addAction(tr("&Image"), this, choose(ElementCommand::NewImage));
    addButton(tr("New"))->setMenu(kinds);
    addCommand(tr("Copy"), ElementCommand::Copy);
    addCommand(tr("Del."), ElementCommand::Delete);
    connect(addButton(tr("&Preview")), &QPushButton::clicked, this, &ElementPanel::PreviewRequested);

    addCommand(tr("Up"), ElementCommand::MoveFront);
    addCommand(tr("Down"), ElementCommand::MoveBack);
    addCommand(tr("Center (V)"), ElementCommand::CenterVertically);
    addCommand(tr("Center (H)"), ElementCommand::CenterHorizontally);
    return grid;
}

QLayout* ElementPanel::MakeCanvasChoices() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Screen"), this), 0, 0);
    grid->addWidget(MakeBackgroundChoice(tr("Image"), CanvasBackground::Image), 0, 1);
    grid->addWidget(MakeBackgroundChoice(tr("Black"), CanvasBackground::Black), 0, 2);
    grid->addWidget(MakeBackgroundChoice(tr("White"), CanvasBackground::White), 0, 3);
    grid->addWidget(MakeSwitch(tr("&Guide Line"), m_options.guideLines), 1, 0, 1, 2);
    grid->addWidget(MakeSwitch(tr("Title Back"), m_options.opaqueEntry), 1, 2, 1, 2);
    return grid;
}

QWidget* ElementPanel::MakeSwitch(const QString& text, bool& option) {
    auto* box = new QCheckBox(text, this);
    box->setChecked(option);
    connect(box, &QCheckBox::clicked, this, [this, &option](bool on) {
        option = on;
        emit OptionsChanged();
    });
    return box;
}

QWidget* ElementPanel::MakeBackgroundChoice(const QString& text, CanvasBackground background) {
    auto* choice = new QRadioButton(text, this);
    choice->setChecked(m_options.background == background);
    connect(choice, &QRadioButton::clicked, this, [=, this] { SetBackground(background); });
    return choice;
}

void ElementPanel::SetBackground(CanvasBackground background) {
    m_options.background = background;
    emit OptionsChanged();
}

}  // namespace vindral
