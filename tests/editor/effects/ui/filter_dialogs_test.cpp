#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QSlider>

#include "devlib/halvo32.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/filter_param.h"
#include "editor/effects/ui/filter/audio_filter_dlg.h"
#include "editor/effects/ui/filter/video_filter_dlg.h"
#include "editor/engine/edit/background_colour.h"
#include "editor/engine/project/snapshot.h"
#include "platform/settings.h"
#include "plugins/api/filter_api.h"
#include "tests/editor/effects/odd_plugin.h"
#include "tests/editor/effects/ui/dialog_user.h"
#include "tests/editor/engine/render/render_fixture.h"
#include "tests/support/japanese.h"
#include "tests/support/sandbox.h"
#include "widgets/color_button.h"
#include "widgets/picture_widget.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

constexpr int kClipFrames = 10;
constexpr int kInsertStart = 12;
constexpr Point kCentre{360, 240};

/// Three red clips on Main AV, and a green one over the second and third.
class FilterDialogs : public RenderTest, public FilterTimeline {
protected:
    FilterDialogs() {
        const auto red = MakeClip(m_folder / "red.avi", {.frames = kClipFrames, .picture = "color=red"});
        const auto green = MakeClip(m_folder / "green.avi", {.frames = kClipFrames, .picture = "color=lime"});
        for (int clip = 0; clip < 3; ++clip) m_engine.AppendMainAvClip(red);
        m_engine.AppendInsertAvClip(green, 0, kClipFrames - 1, kInsertStart);
    }
    ~FilterDialogs() override { m_engine.EndOutput(); }

    CMltAvi& Engine() const override { return const_cast<CMltAvi&>(m_engine); }
    bool CanPlay() const override { return m_canPlay; }
    /// In a loop, so that it lasts until it is stopped.
    void StartPlayback() override {
        m_playedFrom.push_back(m_engine.GetCurrentFrame());
        m_engine.SetLoopPlayback(true);
        EXPECT_TRUE(m_engine.Start(AVIJOB_PLAY, {}, 0, m_owner));
    }
    void StopPlaybackAndWait() override { m_engine.StopForEdit(); }
    void JumpToFrame(int frame) override { m_engine.GoToFrame(frame); }
    void GoToMainAvClip(int clip) override {
        m_wentToClip.push_back(clip);
        m_engine.GoToMainAvClip(clip);
    }

    Yuv Shown(Point at) const { return PixelAt(m_engine.GetShownFrame(), at.x, at.y); }
    bool ShowsColour(Rgb colour, Point at) const { return IsNear(Shown(at), ToYuv(colour)); }

    static std::function<void(QDialog&)> Choosing(const std::filesystem::path& file) {
        return [file](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(PathText(file));
            dialog.accept();
        };
    }

    bool m_canPlay = true;
    std::vector<int> m_playedFrom;
    std::vector<int> m_wentToClip;
};

TEST(BackgroundColour, KeepsToTheStudioRange) {
    EXPECT_EQ(ColorRefToYuyv({255, 255, 255}), YUY2_WHITE);
    EXPECT_EQ(ColorRefToYuyv({0, 0, 255}), (Yuv{28, 240, 108}.pair()));
    EXPECT_EQ(ColorRefToYuyv({0, 255, 255}), (Yuv{178, 171, 16}.pair()));
    EXPECT_EQ(YuyvToColorRef(YUY2_BLACK), (Rgb{16, 16, 16}));
    EXPECT_EQ(YuyvToColorRef(CClipFxParam().backgroundColour), (Rgb{17, 16, 172}));
}

TEST_F(FilterDialogs, ThePreviewFollowsEveryChangeAndCancelTakesAllBack) {
    const ProjectSnapshot before = m_engine.TakeSnapshot();
    m_engine.GoToFrame(kInsertStart);
    CVideoFilterDlg dialog(*this, InsertAvClip(0));

    Click(dialog, "add");
    EXPECT_NEAR(Shown(kCentre).u, 128, 2) << "Monochrome";
    Click(dialog, "delete");
    Click<QCheckBox>(dialog, "pip");
    EXPECT_TRUE(ShowsColour({255, 0, 0}, {4, 4})) << "Main AV around the inset";

    Click<QCheckBox>(dialog, "luminanceKey");
    Click<QCheckBox>(dialog, "chromaKey");
    const CClipFxParam& fx = m_engine.GetClip(InsertAvClip(0))->fx;
    EXPECT_TRUE(fx.hasPip() && fx.hasChromaKey() && !fx.hasLuminanceKey());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("luminanceKey")->isChecked());

    Click(dialog, "add");
    dialog.reject();
    EXPECT_TRUE(m_engine.TakeSnapshot() == before);
    EXPECT_TRUE(ShowsColour({0, 255, 0}, {4, 4}));
}

TEST_F(FilterDialogs, ASetupWindowOpensInsideTheClipAndMayBeClosedWhilePlaying) {
    m_engine.GoToFrame(29);
    CVideoFilterDlg dialog(*this, InsertAvClip(0));
    OnNextDialog([&](QDialog& setup) {
        EXPECT_EQ(dialog.GetPosition(), kClipFrames - 1);
        Click<QAbstractButton>(setup, "play");
        EXPECT_TRUE(m_engine.IsBusy());
        setup.accept();
    });
    Click(dialog, "pip");
    EXPECT_FALSE(m_engine.IsBusy());
    dialog.NotifyPositionChanged();

    dialog.accept();
    EXPECT_TRUE(m_engine.GetClip(InsertAvClip(0))->fx.hasPip());
    EXPECT_FALSE(m_engine.GetInOutRange().isSet);
}

TEST_F(FilterDialogs, AMainAvClipsSetupGoesToTheClipFromBeforeItAndStaysInsideFromAfterIt) {
    struct Case {
        int from, shows;
        std::vector<int> wentToClip;
    };
    for (const Case& c : {Case{3, kClipFrames, {1}}, Case{15, 15, {}}, Case{29, 2 * kClipFrames - 1, {}}}) {
        SCOPED_TRACE(c.from);
        m_wentToClip.clear();
        m_engine.GoToFrame(c.from);
        CVideoFilterDlg dialog(*this, MainAvClip(1));
        OnNextDialog([&](QDialog& setup) {
            EXPECT_EQ(m_engine.GetCurrentFrame(), c.shows);
            setup.reject();
        });
        Click(dialog, "pip");
        EXPECT_EQ(m_wentToClip, c.wentToClip);
        dialog.reject();
    }
}

TEST_F(FilterDialogs, TheInsetAndKeySetupsMoveAndShowWithinTheClipAndCancelRestoresItsBytes) {
    Clip& clip = *m_engine.GetClip(InsertAvClip(0));
    clip.fx.luminanceKeyEnabled = true;
    clip.fx.EnsureBlock(FxBlock::LuminanceKey);
    const ProjectSnapshot before = m_engine.TakeSnapshot();
    m_engine.GoToFrame(kInsertStart + 3);
    CVideoFilterDlg dialog(*this, InsertAvClip(0));
    Click<QCheckBox>(dialog, "pip");
    Click<QCheckBox>(dialog, "chromaKey");

    OnNextDialog([&](QDialog& setup) {
        Click<QAbstractButton>(setup, "forward");
        EXPECT_EQ(m_engine.GetCurrentFrame(), kInsertStart + 4);
        Click<QAbstractButton>(setup, "play");
        EXPECT_TRUE(m_engine.IsBusy());
        const InOutRange range = m_engine.GetInOutRange();
        EXPECT_EQ(range.in, kInsertStart);
        EXPECT_EQ(range.out, kInsertStart + kClipFrames - 1);
        setup.accept();
    });
    Click(dialog, "pip");
    EXPECT_THAT(m_playedFrom, testing::ElementsAre(kInsertStart + 4));

    OnNextDialog([&](QDialog& setup) {
        EXPECT_FALSE(m_engine.IsBusy());
        for (QSlider* slider : setup.findChildren<QSlider*>()) {
            if (slider->toolTip() == "Frame of the clip") slider->setValue(slider->maximum());
        }
        EXPECT_EQ(m_engine.GetCurrentFrame(), kInsertStart + kClipFrames - 1);
        EXPECT_TRUE(ShowsColour({0, 255, 0}, kCentre));
        emit setup.findChild<PictureWidget*>()->PixelPicked(QPoint(kCentre.x, kCentre.y));
        EXPECT_TRUE(ShowsColour({255, 0, 0}, kCentre)) << "the inset is keyed out at once";
        setup.accept();
    });
    Click(dialog, "chromaKey");
    EXPECT_TRUE(ShowsColour({255, 0, 0}, kCentre));

    dialog.reject();
    EXPECT_TRUE(m_engine.TakeSnapshot() == before);
}

TEST_F(FilterDialogs, TheInsetSetupsPicturesFollowThePositionWhenItSaysTheyChanged) {
    // The luminance key lets the green inset show, and keys out the black where the clip is not.
    Clip& clip = *m_engine.GetClip(InsertAvClip(0));
    clip.fx.luminanceKeyEnabled = true;
    clip.fx.EnsureBlock(FxBlock::LuminanceKey);
    m_engine.GoToFrame(kInsertStart);
    CVideoFilterDlg dialog(*this, InsertAvClip(0));
    const auto insetOpacity = [&] {
        return dialog.GetPreviewOpacity(false)[kCentre.y * kFrameWidth + kCentre.x];
    };
    bool ran = false;
    OnNextDialog([&](QDialog& setup) {
        ran = true;
        // The key blends in steps of 1/256, so a whole picture may miss by one.
        EXPECT_GE(insetOpacity(), 254);
        m_engine.GoToFrame(kInsertStart + kClipFrames + 2);
        EXPECT_GE(insetOpacity(), 254) << "until told";
        dialog.PreviewChanged();
        EXPECT_LE(insetOpacity(), 1);
        setup.reject();
    });
    Click(dialog, "pip");
    EXPECT_TRUE(ran);
}

TEST_F(FilterDialogs, ASetupOnItsOwnLeavesTheEffectOnOnlyAfterOk) {
    for (const int answer : {QDialog::Rejected, QDialog::Accepted}) {
        OnNextDialog(
            [answer](QDialog& setup) { answer == QDialog::Accepted ? setup.accept() : setup.reject(); });
        EXPECT_EQ(CVideoFilterDlg(*this, InsertAvClip(0)).ExecSetupOnly(FxBlock::ChromaKey), answer);
        EXPECT_EQ(m_engine.GetClip(InsertAvClip(0))->fx.hasChromaKey(), answer == QDialog::Accepted);
    }
}

TEST_F(FilterDialogs, TheVideoHostKeepsToItsClipAndTogglesPlayback) {
    ZekSetAdjustment(ADJ_DROP_FRAME, 1);
    CVideoFilterDlg host(*this, MainAvClip(1));
    EXPECT_EQ(host.GetFormat(), SetupHost::kDropFrame);
    EXPECT_TRUE(host.Seek(500));
    EXPECT_EQ(m_engine.GetCurrentFrame(), 19);

    int reported = -1;
    host.SetPositionCallback([&](int frame) { reported = frame; });
    host.Seek(4);
    host.NotifyPositionChanged();
    EXPECT_EQ(reported, 4);

    EXPECT_TRUE(host.PlayRange(2, 8));
    EXPECT_TRUE(host.PlayRange(2, 8));
    EXPECT_FALSE(m_engine.IsBusy());
    host.Seek(0);
    host.PlayRange(2, 8);
    EXPECT_THAT(m_playedFrom, testing::ElementsAre(14, 12));

    m_canPlay = false;
    EXPECT_FALSE(host.Seek(1) || host.Stop() || host.PlayRange(0, 1));
    EXPECT_TRUE(m_engine.IsBusy());
    host.reject();
    EXPECT_FALSE(m_engine.IsBusy());
}

TEST_F(FilterDialogs, TheAudioHostSeeksPastItsClipAndStartsPlaybackOver) {
    m_canPlay = false;
    CAudioFilterDlg host(*this, MainAvClip(1));
    EXPECT_TRUE(host.Seek(15));
    EXPECT_EQ(host.GetPosition(), 15);
    EXPECT_TRUE(host.PlayRange(1, 8));
    EXPECT_TRUE(host.PlayRange(2, 8));
    EXPECT_TRUE(m_engine.IsBusy());
    EXPECT_THAT(m_playedFrom, testing::ElementsAre(11, 12));
    host.accept();
}

TEST_F(FilterDialogs, ASettingsWindowThatStartedPlaybackStopsItBeforeTheFiltersAreClosed) {
    static const FilterHostCallbacks host{.QueryConstant = [] { return 3; }};
    const TempFolder plugins;
    std::filesystem::copy(ODD_PLUGIN, plugins / "odd.so");
    m_engine.VideoFilterDriver().ScanFolder(plugins.Path(), kVideoFilterExports.query, &host, false);
    Clip& clip = *m_engine.GetClip(MainAvClip(0));
    ASSERT_TRUE(clip.videoFilters.AddFilter("Raw", m_engine.VideoFilterDriver()));
    ASSERT_TRUE(clip.audioFilters.AddFilter("Gain", m_engine.AudioFilterDriver()));
    const auto calls = [&] { return RecordedCalls(plugins / "odd.so"); };

    CAudioFilterDlg dialog(*this, MainAvClip(0));
    OnNextDialog([&](QDialog& setup) {
        EXPECT_TRUE(dialog.PlayRange(0, kClipFrames - 1));
        EXPECT_TRUE(Eventually([&] { return calls().find("process") != std::string::npos; }));
        setup.accept();
    });
    Click(dialog, "setup");
    EXPECT_FALSE(m_engine.IsBusy());
    const std::string made = calls();
    // Playback and the settings window each open and close the filters once.
    ASSERT_NE(made.find("close"), std::string::npos);
    EXPECT_EQ(made.find("process", made.find("close")), std::string::npos) << made;
    dialog.accept();
}

TEST_F(FilterDialogs, AFilterThatAnswersNoIsAddedAndKeepsItsSettingsThroughAProject) {
    static const FilterHostCallbacks host{.QueryConstant = [] { return 3; }};
    const TempFolder plugins;
    std::filesystem::copy(ODD_PLUGIN, plugins / "odd.so");
    m_engine.VideoFilterDriver().ScanFolder(plugins.Path(), kVideoFilterExports.query, &host, false);
    {
        CVideoFilterDlg dialog(*this, MainAvClip(0));
        auto& installed = *dialog.findChild<QListWidget*>("installed");
        installed.setCurrentItem(installed.findItems("Refusing", Qt::MatchExactly).value(0));
        Click(dialog, "add");
        dialog.accept();
    }
    const CClipFilterParam& filters = m_engine.GetClip(MainAvClip(0))->videoFilters;
    ASSERT_EQ(filters.GetFilterName(0), "Refusing");
    const ByteSpan block = filters.Filters()[0]->block();
    EXPECT_EQ(Bytes(block.begin(), block.end()), Bytes(4, 7));
    std::ranges::copy(Bytes{1, 2, 3, 4}, filters.Filters()[0]->block().begin());

    ASSERT_TRUE(m_engine.SaveProject(m_output / "refusing.qlt"));
    ASSERT_TRUE(m_engine.LoadProject(m_output / "refusing.qlt"));
    const CClipFilterParam& loaded = m_engine.GetClip(MainAvClip(0))->videoFilters;
    ASSERT_EQ(loaded.GetFilterName(0), "Refusing");
    const ConstByteSpan kept = std::as_const(*loaded.Filters()[0]).block();
    EXPECT_EQ(Bytes(kept.begin(), kept.end()), (Bytes{1, 2, 3, 4}));
}

TEST_F(FilterDialogs, FiltersAreOrderedSetUpAndRestored) {
    CClipFilterParam& filters = m_engine.GetClip(MainAvClip(0))->audioFilters;
    filters.AddFilter("Gain", m_engine.AudioFilterDriver());
    const CFilterParam* first = filters.Filters()[0].get();
    const ProjectSnapshot before = m_engine.TakeSnapshot();

    CAudioFilterDlg dialog(*this, MainAvClip(0));
    const auto& used = *dialog.findChild<QListWidget*>("used");
    OnNextDialog([](QDialog& setup) {
        setup.findChild<QSlider*>()->setValue(-6);
        setup.accept();
    });
    Click(dialog, "setup");
    EXPECT_FALSE(m_engine.TakeSnapshot() == before);

    for (const char* button : {"add", "down", "up", "up"}) Click(dialog, button);
    EXPECT_EQ(used.currentRow(), 0);
    EXPECT_EQ(filters.Filters()[1].get(), first);
    for (const char* button : {"down", "delete", "delete"}) Click(dialog, button);
    EXPECT_TRUE(filters.IsEmpty());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("setup")->isEnabled());

    dialog.reject();
    EXPECT_TRUE(m_engine.TakeSnapshot() == before);
}

TEST_F(FilterDialogs, AMainAvClipHasABackgroundButNoKeys) {
    m_engine.GetClip(MainAvClip(0))->fx.luminanceKeyEnabled = true;
    {
        CVideoFilterDlg dialog(*this, MainAvClip(0));
        const auto& key = *dialog.findChild<QCheckBox*>("luminanceKey");
        EXPECT_FALSE(key.isEnabled() || key.isChecked());

        Click<QCheckBox>(dialog, "pip");
        OnNextDialog([](QDialog& picker) {
            QColorDialog::setCustomColor(3, QColor(1, 2, 3));
            static_cast<QColorDialog&>(picker).setCurrentColor(Qt::white);
            picker.accept();
        });
        dialog.findChild<ColorButton*>()->click();
        EXPECT_TRUE(ShowsColour({255, 255, 255}, {4, 4}));
    }
    EXPECT_EQ(ApplicationProfile().GetInt(kConfigSection, "UsedColor3", 0), 0x030201);
}

TEST_F(FilterDialogs, SpeakJapaneseDownToTheirCancelButton) {
    const ScopedJapanese japanese;
    CVideoFilterDlg video(*this, MainAvClip(0));
    CAudioFilterDlg audio(*this, MainAvClip(0));
    for (const QDialog* dialog : std::initializer_list<const QDialog*>{&video, &audio}) {
        const auto& buttons = *dialog->findChild<QDialogButtonBox*>();
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "ｷｬﾝｾﾙ");
    }
    EXPECT_EQ(video.windowTitle().toStdString(), "ビデオフィルタ");
    EXPECT_EQ(audio.windowTitle().toStdString(), "オーディオフィルタ");
}

TEST_F(FilterDialogs, AFilterListLoadsOntoAnotherClipOnceConfirmed) {
    {
        CVideoFilterDlg dialog(*this, MainAvClip(0));
        OnNextDialog(Choosing(m_output / "plain"));
        Click(dialog, "save");
        Click(dialog, "add");
        Click<QCheckBox>(dialog, "pip");
        OnNextDialog(Choosing(m_output / "grey"));
        Click(dialog, "save");
    }
    const Bytes plain = ReadBytes(m_output / "plain.fdf");
    ASSERT_EQ(plain.size(), 36u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 8), (Bytes{'F', 'D', 'F', 0, 0x70, 2, 0, 0}));

    const Clip& other = *m_engine.GetClip(MainAvClip(2));
    CVideoFilterDlg dialog(*this, MainAvClip(2));
    OnNextDialogs({Choosing(m_folder / "red.avi"), Choosing(m_output / "grey.fdf"), &QDialog::reject});
    Click(dialog, "load");
    EXPECT_THAT(m_ui.Messages(), testing::ElementsAre("This File is not Data File", "Apply this settings?"));
    EXPECT_FALSE(other.hasVideoEffects());

    m_ui.SetAnswer(true);
    OnNextDialog(Choosing(m_output / "grey.fdf"));
    Click(dialog, "load");
    EXPECT_EQ(other.videoFilters.GetFilterName(0), "Monochrome");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("pip")->isChecked());
}

TEST_F(FilterDialogs, AFilterListFileSurvivesAFailedSaveAndIsRefusedWhenCutOrOld) {
    const auto file = m_output / "list.fdf";
    const CFilterEngineDriver& driver = m_engine.VideoFilterDriver();
    ClipEffects effects;
    effects.filters.AddFilter("Monochrome", driver);
    ASSERT_FALSE(SaveFilterList(file, std::move(effects), driver));
    Bytes whole = ReadBytes(file);
    {
        const FileSizeLimit full(10);
        EXPECT_TRUE(SaveFilterList(file, {}, driver));
        CVideoFilterDlg dialog(*this, MainAvClip(0));
        OnNextDialog(Choosing(m_output / "new.fdf"));
        Click(dialog, "save");
    }
    EXPECT_EQ(ReadBytes(file), whole);
    EXPECT_EQ(m_ui.Messages().size(), 1u) << "the user hears of the failed save";
    EXPECT_FALSE(std::filesystem::exists(m_output / "new.fdf"));

    for (std::size_t size = 0; size < whole.size(); ++size) {
        WriteBytes(file, ConstByteSpan(whole).first(size));
        EXPECT_FALSE(LoadFilterList(file, driver)) << size;
    }
    --whole[4];
    WriteBytes(file, whole);
    EXPECT_FALSE(LoadFilterList(file, driver));
}

TEST_F(FilterDialogs, AnOldFilterListBringsNoSlowMotion) {
    ClipEffects old;
    old.fx.legacySlowMotion = true;
    ASSERT_FALSE(SaveFilterList(m_output / "old.fdf", std::move(old), m_engine.VideoFilterDriver()));
    EXPECT_FALSE(
        LoadFilterList(m_output / "old.fdf", m_engine.VideoFilterDriver()).value().fx.legacySlowMotion);
}

}  // namespace
}  // namespace vindral::test
