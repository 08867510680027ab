#include "pip/ui/presets_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "pip/preset_store.h"
#include "pip/ui/page.h"
#include "pip/ui/preset_tree.h"
#include "widgets/qt_conversions.h"

namespace vindral {

CPipPresetsDlg::CPipPresetsDlg(const CPipModel& model, std::span<CPipPage* const> pages, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_tree(new CPresetTree(this)),
      m_name(new QComboBox(this)),
      m_readOnly(new QCheckBox(tr(" &Read only"), this)) {
    setWindowTitle(tr("Presets", "window title"));
    for (const CPipPage* page : pages) page->AddTreeItems(*m_tree);

    for (const PresetEntry& preset : ListPresets(*PipProfile().Read())) {
        if (!preset.readOnly) m_name->addItem(ToQString(preset.name));
    }
    m_name->model()->sort(0);
    m_name->setEditable(true);
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->setCompleter(nullptr);  // It would turn "a" into "A", which is another preset.
    m_name->setEditText(tr("New Settings"));
    CreateLayout();
}

void CPipPresetsDlg::CreateLayout() {
    auto* fields = new QVBoxLayout;
    const auto addField = [fields](const QString& text, QWidget* control) {
        auto* label = new QLabel(text);
        label->setBuddy(control);
        fields->addWidget(label);
        fields->addWidget(control);
    };
    addField(tr("&Contents :"), m_tree);
    addField(tr(" &Name :"), m_name);
    fields->addWidget(m_readOnly);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const char* name, const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        return button;
    };
    addButton("ok", tr("OK"), [this] { accept(); })->setDefault(true);
    addButton("cancel", tr("Cancel"), [this] { reject(); });
    buttons->addStretch();
    addButton("saveDefault", tr("Save to &default"), [this] { SaveAs(DefaultPresetName()); });
    addButton("import", tr("&Import Presets"), [this] { ChooseFileToImport(); });

    auto* row = new QHBoxLayout(this);
    row->addLayout(fields, 1);
    row->addLayout(buttons);
}

bool CPipPresetsDlg::CheckWritten(QWidget* parent, const std::string& name, std::error_code error) {
    if (!error) return true;
    QString reason = ToQString(error.message());
    if (error == std::errc::no_buffer_space) {
        reason = tr("There is room for only %1 presets. Delete one first.").arg(kPresetSlots);
    } else if (error == std::errc::invalid_argument) {
        reason = tr("A name cannot contain ] or =, start with [, ; or #, or start or end with a blank.");
    }
    const QString message = tr("The preset %1 could not be changed.").arg(ToQString(name));
    QMessageBox::critical(parent, parent->windowTitle(), message + '\n' + reason);
    return false;
}

/// Asks before a preset is replaced. "No" closes the dialog, "Cancel" leaves it open.
bool CPipPresetsDlg::MayWrite(const std::string& name) {
    if (!PresetExists(name)) return true;
    const QString question =
        tr("%1 This presets already exists. Replace existing presets?").arg(ToQString(name));
    const auto answer = QMessageBox::warning(this, windowTitle(), question,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) QDialog::accept();
    return answer == QMessageBox::Yes;
}

void CPipPresetsDlg::accept() { SaveAs(m_name->currentText().toStdString()); }

void CPipPresetsDlg::SaveAs(const std::string& name) {
    if (name.empty()) {
        QMessageBox::warning(this, windowTitle(), tr("Type a name for the presets you want to save."));
        m_name->setFocus();
        return;
    }
    if (!MayWrite(name)) return;
    const std::error_code error = SavePreset(name, m_readOnly->isChecked(), m_model, m_tree->CheckedItems());
    if (CheckWritten(this, name, error)) QDialog::accept();
}

void CPipPresetsDlg::ChooseFileToImport() {
    const QString file = QFileDialog::getOpenFileName(this, {}, {}, tr("Setting Files (*.ini)"));
    if (!file.isEmpty()) ImportPresets(ToPath(file));
}

void CPipPresetsDlg::ImportPresets(const std::filesystem::path& file) {
    const auto source = SettingsFile(file, Settings::Names::Exact).Read();
    for (const PresetEntry& preset : ListPresets(*source)) {
        if (!MayWrite(preset.name) || !CheckWritten(this, preset.name, ImportPreset(preset, *source))) return;
    }
}

}  // namespace vindral
