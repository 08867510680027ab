#pragma once

#include <QDialog>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

class QCheckBox;
class QComboBox;

namespace vindral {

class CPipModel;
class CPipPage;
class CPresetTree;

/// Saves the current settings as a preset, and imports the presets of another settings file.
class CPipPresetsDlg : public QDialog {
    Q_OBJECT

public:
    CPipPresetsDlg(const CPipModel& model, std::span<CPipPage* const> pages, QWidget* parent);

    /// Saves under the name in the box.
    void accept() override;
    void ImportPresets(const std::filesystem::path& file);

    /// Tells the user why the preset `name` could not be written, if there is an `error`. True when there is
    /// none.
    static bool CheckWritten(QWidget* parent, const std::string& name, std::error_code error);

private:
    void CreateLayout();
    void ChooseFileToImport();
    void SaveAs(const std::string& name);
    bool MayWrite(const std::string& name);

    const CPipModel& m_model;
    CPresetTree* m_tree;
    QComboBox* m_name;
    QCheckBox* m_readOnly;
};

}  // namespace vindral
