#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

#include "editor/effects/ui/dialog_memory.h"
#include "editor/effects/ui/title/title_draft.h"
#include "editor/effects/ui/title/title_host.h"
#include "editor/effects/ui/title/title_options.h"

namespace vindral {

class CTextAttributePage;
class CTextColors;
class ElementPanel;
class TitleCanvas;
enum class ElementCommand;

/// The title editor: a modeless sheet of settings, with the preview window as its canvas.
///
/// It works on copies of a title and its motion; only the times go to the timeline at once. When it emits
/// `finished`, its owner takes `EditedTitle` and `EditedMotion`, or after Cancel puts the times back.
class CTextSetting : public QDialog {
    Q_OBJECT

public:
    enum class FirstPage { Attributes, Motion };

    struct Setup {
        TitleFormat format;
        bool dropFrame = false;
        FirstPage firstPage = FirstPage::Attributes;
        /// The sheet leaves the picture whole where the screen has room beside it, though the place
        /// that it remembers would cover the picture.
        bool clearOfPicture = false;
    };

    /// The motion must have a range. With Shift held, the title also gets the element of the defaults file.
    CTextSetting(const CTitleObj& title, const TitleMotion& motion, const Setup& setup,
                 TitleTimeline& timeline, TitlePreview& preview);
    /// A sheet that is still open closes as on Cancel, but emits nothing.
    ~CTextSetting() override;

    /// Shows the sheet, and leaves the keyboard with the text on the canvas.
    void ShowSheet();

    /// Without elements when there is nothing to show. An OK with Ctrl held has it rendered more finely.
    CTitleObj EditedTitle() const { return m_draft.Finished(m_supersampling); }
    const TitleMotion& EditedMotion() const { return m_motion; }

    /// Takes the title out of the picture, where "Preview" or "Loop play" has put it, and back onto the
    /// canvas. Due when playback has ended or the play head was moved.
    void ReturnToCanvas();

    void done(int result) override;

protected:
    /// Takes the image files that are dropped on the sheet or on the preview's main window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Where the user sees the title.
    enum class Stage { Canvas, LivePreview, Loop };

    void BuildPages(const Setup& setup);
    void ConnectCanvas();
    void AcceptDropsOn(QWidget& window);
    void PlaceWindow();
    /// Just clear of the picture, as far as the screen allows; nothing when the screen has no room there.
    std::optional<QPoint> BesideThePicture() const;
    bool CoversThePicture() const;
    /// Both keep the current element's style for the next title and end what the picture shows; the owner
    /// takes the edited title only after OK.
    void CloseOk();
    void CloseCancel();
    void Close();
    /// The sheet's place and the canvas options, for the next time.
    void SaveSettings();

    void ShowSelection();
    void RefreshSample();
    void UpdateStatusText();
    void Run(ElementCommand command);

    void EnterStage(Stage stage);
    void UpdateLivePreview();
    void PlayMotionLoop();

    TitleTimeline& m_timeline;
    TitlePreview& m_preview;
    TitleDraft m_draft;
    TitleMotion m_motion;
    TitleOptions m_options = TitleOptions::read();
    CustomColorScope m_customColors;
    int m_supersampling = kNormalSupersampling;
    Stage m_stage = Stage::Canvas;
    bool m_closed = false;
    const bool m_clearOfPicture;

    QPointer<TitleCanvas> m_canvas;  ///< A child of the preview window, until the sheet closes.
    CTextAttributePage* m_attributes;
    CTextColors* m_colors;
    ElementPanel* m_panel;
};

}  // namespace vindral
