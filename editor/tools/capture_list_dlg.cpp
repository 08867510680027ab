#include "editor/tools/capture_list_dlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "editor/effects/ui/timecode_entry.h"
#include "editor/tools/capture_files.h"
#include "editor/tools/capture_options.h"
#include "editor/tools/deck_reading.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr int kNewLineSeconds = 5;
constexpr QSize kFirstSize{640, 400};

constexpr int IndexOf(CaptureColumn column) { return static_cast<int>(column); }

bool AgreesToReplaceFilesOf(const CaptureList& list) {
    const CaptureReach reach{.companionWav = CaptureOptions::read().companionWav};
    std::vector<fs::path> files;
    for (const CaptureEntry& entry : list) {
        std::ranges::copy(FilesInTheWay(entry.file, reach), std::back_inserter(files));
    }
    return AgreesToReplace(files);
}

}  // namespace

CaptureListDialog::CaptureListDialog(const fs::path& folder, QWidget* parent)
    : QDialog(parent),
      m_seamless(new QRadioButton(tr("&Seamless: one file after the other, from where the tape stands"))),
      m_folder(new QLineEdit(PathText(folder))),
      m_table(new QTableWidget),
      m_fault(new QLabel) {
    setWindowTitle(tr("Capture list"));
    auto* batch = new QRadioButton(tr("&Batch: each file from its IN to its OUT"));
    batch->setChecked(true);
    m_seamless->setObjectName("seamless");
    m_fault->setObjectName("fault");
    connect(m_seamless, &QRadioButton::toggled, this, &CaptureListDialog::ShowColumns);

    const QStringList headings{tr("File"), tr("IN"), tr("OUT"), tr("Length")};
    m_table->setColumnCount(headings.size());
    m_table->setHorizontalHeaderLabels(headings);
    m_table->horizontalHeader()->setSectionResizeMode(IndexOf(CaptureColumn::File), QHeaderView::Stretch);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_table, &QTableWidget::cellChanged, m_fault, &QLabel::clear);

    auto* column = new QVBoxLayout(this);
    column->addWidget(batch);
    column->addWidget(m_seamless);
    column->addLayout(MakeFolderRow());
    column->addWidget(m_table);
    column->addWidget(m_fault);
    column->addLayout(MakeButtonRow());
    resize(kFirstSize);
    ShowColumns();
    AddLine();
}

QLayout* CaptureListDialog::MakeFolderRow() {
    auto* label = new QLabel(tr("&Folder:"));
    label->setBuddy(m_folder);
    auto* browse = new QPushButton(tr("Br&owse..."));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CaptureListDialog::ChooseFolder);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_folder);
    row->addWidget(browse);
    return row;
}

QLayout* CaptureListDialog::MakeButtonRow() {
    auto* row = new QHBoxLayout;
    const auto addButton = [&](const char* name, const QString& text, void (CaptureListDialog::*run)()) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, run);
        row->addWidget(button);
    };
    addButton("addLine", tr("&Add line"), &CaptureListDialog::AddLine);
    addButton("removeLine", tr("&Remove line"), &CaptureListDialog::RemoveLine);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->addButton(tr("Ca&pture"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CaptureListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CaptureListDialog::reject);
    row->addWidget(buttons, 1);
    return row;
}

void CaptureListDialog::ShowColumns() {
    const bool seamless = m_seamless->isChecked();
    m_table->setColumnHidden(IndexOf(CaptureColumn::In), seamless);
    m_table->setColumnHidden(IndexOf(CaptureColumn::Out), seamless);
    m_table->setColumnHidden(IndexOf(CaptureColumn::Length), !seamless);
    m_fault->clear();
}

/// The new line goes on where the last one ends, and the first begins where the tape stands.
void CaptureListDialog::AddLine() {
    const int line = m_table->rowCount();
    std::vector<fs::path> taken;
    for (int earlier = 0; earlier < line; ++earlier) {
        taken.push_back(Folder() / WithAviEnding(ToPath(Cell(earlier, CaptureColumn::File))));
    }
    const DeckReading deck = DeckReading::now();
    const auto timeText = [&](int frames) { return ToQString(TimecodeText(frames, deck.format)); };
    const int in = line == 0
                       ? deck.position.value_or(0)
                       : ParseTimecode(Cell(line - 1, CaptureColumn::Out).toStdString(), deck.format) + 1;
    const int length = kNewLineSeconds * deck.format.framesPerSecond();
    const QStringList cells{PathText(FreeCaptureName(Folder(), taken).filename()), timeText(in),
                            timeText(in + length - 1), timeText(length)};

    m_table->insertRow(line);
    for (int column = 0; column < cells.size(); ++column) {
        m_table->setItem(line, column, new QTableWidgetItem(cells[column]));
    }
    m_table->setCurrentCell(line, IndexOf(CaptureColumn::File));
    m_table->setFocus();
}

void CaptureListDialog::RemoveLine() {
    m_table->removeRow(m_table->currentRow());
    m_fault->clear();
    if (m_table->rowCount() == 0) AddLine();
}

void CaptureListDialog::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, {}, m_folder->text());
    if (!folder.isEmpty()) m_folder->setText(folder);
}

fs::path CaptureListDialog::Folder() const { return ToPath(QDir(m_folder->text()).absolutePath()); }

QString CaptureListDialog::Cell(int line, CaptureColumn column) const {
    return m_table->item(line, IndexOf(column))->text();
}

void CaptureListDialog::accept() {
    // A cell that is being edited gives its text up with the focus.
    m_table->setFocus();
    if (m_folder->text().isEmpty() || !QDir(m_folder->text()).exists()) {
        m_fault->setText(tr("The folder does not exist."));
        return m_folder->setFocus();
    }

    std::vector<TypedCaptureLine> lines;
    for (int line = 0; line < m_table->rowCount(); ++line) {
        lines.push_back({Cell(line, CaptureColumn::File), Cell(line, CaptureColumn::In),
                         Cell(line, CaptureColumn::Out), Cell(line, CaptureColumn::Length)});
    }
    const auto read = ReadCaptureList(lines, {Folder(), DeckReading::now().format, m_seamless->isChecked()});
    if (const auto* fault = std::get_if<CaptureListFault>(&read)) return ShowFault(*fault);
    m_list = std::get<CaptureList>(read);
    if (AgreesToReplaceFilesOf(m_list)) QDialog::accept();
}

void CaptureListDialog::ShowFault(const CaptureListFault& fault) {
    m_table->setCurrentCell(fault.line, IndexOf(fault.column));
    m_fault->setText(tr("Line %1: %2").arg(fault.line + 1).arg(fault.text));
}

}  // namespace vindral
