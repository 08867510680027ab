#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vindral {

class CTimelineWnd;

/// The project that is open, and its file. What fails has been told to the user, and changed nothing.
class CCutdeckDoc : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kExtension = ".qlt";
    static bool IsProjectName(const std::filesystem::path& file);

    explicit CCutdeckDoc(CTimelineWnd& timeline);

    /// Empty until the project has been saved.
    const std::filesystem::path& Path() const { return m_path; }
    QString Title() const;
    /// Where files that belong to the project go: beside it, or else where the user last chose one.
    std::filesystem::path Folder() const;
    bool IsModified() const;

    bool New();
    bool Open(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file);

signals:
    /// The path has changed, or whether there are unsaved edits.
    void Changed();

private:
    bool MayWriteOver(const std::filesystem::path& file) const;
    void SetPath(const std::filesystem::path& file);

    CTimelineWnd& m_timeline;
    std::filesystem::path m_path;
    std::optional<std::int64_t> m_fileTime;  ///< When this editor last read or wrote the file.
};

}  // namespace vindral
