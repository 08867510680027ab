#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "pip/ui/zoom_scroll_bar.h"
#include "tests/pip/ui/dialog_fixture.h"

namespace vindral::test {
namespace {

/// A pixel of the preview is about two of the frame.
constexpr int kSlack = 4;

void ExpectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, kSlack);
    EXPECT_NEAR(actual.y, expected.y, kSlack);
}

class LayoutPreview : public DialogFixture {
protected:
    std::size_t Count() const { return effect->GetKeyframes().size(); }
    void ClickAt(Point point) { Click(Preview(), At(Preview(), point)); }
    void DragFrom(Point from, Point to) { Drag(Preview(), At(Preview(), from), At(Preview(), to)); }
    void Control(Qt::Key key) { Press(Preview(), key, Qt::ControlModifier); }
};

TEST_F(LayoutPreview, AddsDragsAndResizes) {
    ClickAt({500, 350});
    ASSERT_EQ(Count(), 2u);
    ExpectNear(effect.keyframe(1).rect.center(), {500, 350});
    EXPECT_EQ(effect.keyframe(1).rect.size(), effect.keyframe(0).rect.size())
        << "it defines only its position";
    EXPECT_FALSE(effect.keyframe(1).sizeKeyed);

    DragFrom({520, 400}, {540, 360});
    ExpectNear(effect.keyframe(1).rect.center(), {520, 310});
    EXPECT_NEAR(effect.keyframe(1).start, std::hypot(520 - 250, 310 - 200), kSlack);

    const Rect before = effect.keyframe(1).rect;
    DragFrom({before.right - 4, before.bottom - 4}, {before.right - 104, before.bottom - 4});
    const Rect after = effect.keyframe(1).rect;
    EXPECT_EQ((Point{after.left, after.top}), (Point{before.left, before.top}));
    ExpectNear({after.width(), after.height()}, {200, 134});

    Control(Qt::Key_Z);
    EXPECT_EQ(effect.keyframe(1).rect, before);
}

TEST_F(LayoutPreview, PagesEditALivingKeyframeAfterCutPasteUndoAndRedo) {
    ClickAt({500, 350});
    const std::pair<Qt::Key, std::size_t> steps[] = {{Qt::Key_X, 1}, {Qt::Key_V, 2}, {Qt::Key_V, 3},
                                                     {Qt::Key_Z, 2}, {Qt::Key_Z, 1}, {Qt::Key_Z, 2},
                                                     {Qt::Key_Y, 1}, {Qt::Key_Y, 2}};
    int left = 10;
    for (const auto& [key, count] : steps) {
        Control(key);
        ASSERT_EQ(Count(), count);
        Type("left", QString::number(++left));
        EXPECT_EQ(effect.keyframe().rect.left, left);
    }
    Control(Qt::Key_A);
    Press(Preview(), Qt::Key_Delete);
    EXPECT_EQ(Count(), 1u) << "the first keyframe stays";
}

TEST_F(LayoutPreview, ContextMenuOffersOnlyWhatCanBeDone) {
    ClickAt({500, 350});
    // Clicks the item of the menu that a right click opens, and tells whether it could be chosen.
    const auto choose = [&](const QString& text) {
        const QPoint at = At(Preview(), {500, 350});
        QTest::mouseClick(&Preview(), Qt::RightButton, {}, at);
        if (!QApplication::activePopupWidget()) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, Preview().mapToGlobal(at));
            QApplication::sendEvent(&Preview(), &event);
        }
        Settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) throw std::logic_error("no menu");
        const QList<QAction*> actions = menu->actions();
        const auto item = std::ranges::find_if(
            actions, [&](const QAction* action) { return QString(action->text()).remove('&') == text; });
        if (item == actions.end()) throw std::logic_error("no such item");
        const bool enabled = (*item)->isEnabled();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
        menu->close();
        Settle();
        return enabled;
    };
    EXPECT_FALSE(choose("Redo"));
    EXPECT_FALSE(choose("Paste"));
    const std::pair<const char*, std::size_t> steps[] = {{"Cut", 1},  {"Paste", 2}, {"Undo", 1}, {"Redo", 2},
                                                         {"Undo", 1}, {"Undo", 2},  {"Undo", 1}};
    for (const auto& [text, count] : steps) {
        EXPECT_TRUE(choose(text)) << text;
        ASSERT_EQ(Count(), count) << text;
    }
    EXPECT_FALSE(choose("Undo"));
    EXPECT_EQ(Count(), 1u);
    Type("left", "42");
    EXPECT_EQ(effect.keyframe().rect.left, 42);
}

TEST_F(LayoutPreview, EscapeCancelsTheDragButNotTheDialog) {
    ClickAt({200, 200});
    const Bytes before = effect.Packed();
    for (const Point grabbed : {Point{200, 200}, Point{396, 200}}) {
        Hold(Preview(), At(Preview(), grabbed), At(Preview(), {300, 300}));
        ASSERT_NE(effect.Packed(), before);
        Press(Preview(), Qt::Key_Escape);
        QTest::mouseRelease(&Preview(), Qt::LeftButton);
        EXPECT_EQ(effect.Packed(), before);
    }
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LayoutPreview, SelectsByRubberBandScalesTheGroupAndDeletesByClick) {
    ClickAt({450, 200});
    ClickAt({650, 400});
    Preview().SetTool(CanvasTool::Select);
    Drag(Preview(), At(Preview(), {30, 30}), At(Preview(), {700, 450}));
    ASSERT_TRUE(std::ranges::all_of(effect->GetKeyframes(), &PipKeyframe::selected));

    const QPoint corner = At(Preview(), effect.keyframe(2).rect.center()) + QPoint(3, 3);
    Drag(Preview(), corner, At(Preview(), {450, 300}) + QPoint(3, 3));
    ExpectNear(effect.keyframe(0).rect.center(), {250, 200});
    ExpectNear(effect.keyframe(1).rect.center(), {350, 200});
    ExpectNear(effect.keyframe(2).rect.center(), {450, 300});

    Preview().ResetSelection();
    Preview().SetTool(CanvasTool::Delete);
    ClickAt(effect.keyframe(1).rect.center());
    EXPECT_EQ(Count(), 2u);
    Control(Qt::Key_Z);
    EXPECT_EQ(Count(), 3u);
}

TEST_F(LayoutPreview, KeysSizeAlignAndNudge) {
    const auto layoutKey = [&](Qt::Key key) {
        Press(Preview(), key, Qt::ControlModifier | Qt::ShiftModifier);
        return effect.keyframe().rect;
    };
    EXPECT_EQ(layoutKey(Qt::Key_5), Rect::at({100, 100}, {336, 226}));
    EXPECT_EQ(layoutKey(Qt::Key_L).left, 24);
    EXPECT_EQ(layoutKey(Qt::Key_L).left, 0);
    EXPECT_EQ(layoutKey(Qt::Key_B).bottom, 466);
    EXPECT_EQ(layoutKey(Qt::Key_C), Rect::at({192, 127}, {336, 226}));
    EXPECT_EQ(layoutKey(Qt::Key_Right).width(), 337);

    effect.Append(30);
    Press(Preview(), Qt::Key_End, Qt::AltModifier);
    QTest::keyPress(&Preview(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(effect.keyframe(1).start, 31) << "timed before the key comes up";
}

TEST_F(LayoutPreview, GripZoomsBothAxesAndADragOutsideScrolls) {
    auto& bar = Find<CZoomScrollBar>();
    const Point canvas = Preview().Mapping().canvasSize;
    const Point middle = Preview().GetViewRect().center();
    const int middleLine = Preview().Mapping().DeviceToDoc(middle).y;
    const QPoint grip(bar.ThumbRect().right() - 1, bar.ThumbRect().center().y());
    Drag(bar, grip, grip - QPoint(bar.TrackLength() / 2, 0));
    EXPECT_NEAR(Preview().Mapping().canvasSize.x, 2 * canvas.x, 8);
    EXPECT_NEAR(Preview().Mapping().canvasSize.y, 2 * canvas.y, 8);
    EXPECT_NEAR(Preview().Mapping().DeviceToDoc(middle).y, middleLine, kSlack);

    const QPoint outside(Preview().width() + 200, At(Preview(), {200, 200}).y());
    Hold(Preview(), At(Preview(), {200, 200}), outside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.value() == bar.maximum(); }, kLongWaitMs));
    const Point underMouse = Preview().Mapping().DeviceToDoc(Point{outside.x(), outside.y()});
    ExpectNear(effect.keyframe().rect.center(), {underMouse.x + 50, 200});
    QTest::mouseRelease(&Preview(), Qt::LeftButton, {}, outside);
}

TEST_F(LayoutPreview, ZoomBarsAreSlimmerThanTheSystemsScrollBarsAndLeaveTheRestToTheView) {
    const int thickness = Preview().style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 3 / 4;
    const Rect view = Preview().GetViewRect();
    EXPECT_EQ(view.width(), Preview().width() - thickness);
    EXPECT_EQ(view.height(), Preview().height() - thickness);
    const auto bars = Preview().findChildren<CZoomScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (const CZoomScrollBar* bar : bars) {
        const bool across = bar->orientation() == Qt::Horizontal;
        const QRect expected = across ? QRect(0, view.height(), view.width(), thickness)
                                      : QRect(view.width(), 0, thickness, view.height());
        EXPECT_EQ(bar->geometry(), expected) << (across ? "across" : "down");
    }
}

TEST_F(LayoutPreview, ResizingKeepsTheZoomAndTheScroll) {
    auto& bar = Find<CZoomScrollBar>();
    const QPoint grip(bar.ThumbRect().right() - 1, bar.ThumbRect().center().y());
    Drag(bar, grip, grip - QPoint(bar.TrackLength() / 2, 0));
    bar.setValue(bar.maximum() / 3);
    const auto zoom = [this] {
        return double(Preview().Mapping().canvasSize.x) / Preview().GetViewRect().width();
    };
    const auto middle = [this] { return Preview().Mapping().DeviceToDoc(Preview().GetViewRect().center()); };
    const double zoomBefore = zoom();
    const Point middleBefore = middle();
    ASSERT_GT(zoomBefore, 1.5);

    dialog->resize(dialog->size() + QSize(160, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Preview().GetViewRect().width() > 0 && bar.isVisible(); }));
    QApplication::processEvents();
    EXPECT_NEAR(zoom(), zoomBefore, 0.05);
    ExpectNear(middle(), middleBefore);
}

class SpeedGraph : public DialogFixture {
protected:
    void SetUp() override {
        effect.Append(30);
        effect.Append(70);
        host.position = 60;
        DialogFixture::SetUp();
        ShowPage(4);
    }

    CPipSpeedGraph& Graph() { return Find<CPipSpeedGraph>(); }
    std::vector<PipSpeedPoint>& Points() const { return effect->GetSpeedPoints(); }
    QPoint AtPercent(int x, int y) { return At(Graph(), {x * 10'000, y * 10'000}); }
};

TEST_F(SpeedGraph, SnapsToKeyframesAndTheCurrentFrame) {
    Drag(Graph(), AtPercent(20, 80), AtPercent(60, 30) + QPoint(3, -3));
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_EQ(Points()[1].position, (Point{600'000, 300'000}));
}

TEST_F(SpeedGraph, KeepsItsOrderAndItsEnds) {
    Click(Graph(), AtPercent(20, 80));
    Click(Graph(), AtPercent(70, 10));
    Drag(Graph(), At(Graph(), Points()[1].position), AtPercent(90, 120));
    EXPECT_EQ(Points()[1].position, (Point{Points()[2].position.x - 1, kSpeedRange}));

    Drag(Graph(), AtPercent(0, 0), AtPercent(40, 50));
    EXPECT_EQ(Points()[0].position.x, 0);

    Click(Graph(), AtPercent(100, 100) + QPoint(5, -5));  // Beyond the graph, yet on the last segment.
    ASSERT_EQ(Points().size(), 5u);
    EXPECT_EQ(Points()[3].position, (Point{kSpeedRange - 1, kSpeedRange}));
    EXPECT_EQ(Points()[4].position.x, kSpeedRange);

    Press(Graph(), Qt::Key_A, Qt::ControlModifier);
    Press(Graph(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Points().size(), 2u);
    Press(Graph(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(
        std::ranges::is_sorted(Points(), {}, [](const PipSpeedPoint& point) { return point.position.x; }));
    EXPECT_GT(Points().size(), 2u);
}

TEST_F(SpeedGraph, KindAppliesWithinARunOrAfterALonePoint) {
    Points() = {{{0, 0}, 1},    {{1000, 0}, 1}, {{2000, 0}, 1},
                {{3000, 0}, 0}, {{4000, 0}, 1}, {{kSpeedRange, 0}, 0}};
    Press(Graph(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    std::vector<int> kinds;
    for (const PipSpeedPoint& point : Points()) kinds.push_back(static_cast<int>(point.kind));
    EXPECT_EQ(kinds, (std::vector{2, 2, 0, 0, 2, 0}));
}

TEST(SpeedGraphWithoutAHost, ShowsTheCurrentFrame) {
    const Effect effect;
    CPipSetupDlg dialog(effect.model(), {});
    dialog.show();
    dialog.findChild<QTabWidget*>()->setCurrentIndex(4);
    QApplication::processEvents();
    auto& graph = *dialog.findChild<CPipSpeedGraph*>();
    const QImage drawn = graph.grab().toImage();
    const Point line = graph.Mapping().DocToDevice(Point{0, kSpeedRange * 11 / 20});
    EXPECT_EQ(drawn.pixelColor(line.x, line.y), QColor(Qt::red));
}

/// Lets show only the right half of picture B.
struct KeyingHost : CountingHost {
    const std::uint8_t* GetPreviewOpacity(bool pictureA) override {
        return pictureA ? nullptr : opacity.data();
    }
    std::vector<std::uint8_t> opacity = [] {
        std::vector<std::uint8_t> halves(std::size_t{kFrameWidth} * 480);
        for (std::size_t pixel = 0; pixel < halves.size(); ++pixel)
            halves[pixel] = pixel % kFrameWidth < kFrameWidth / 2 ? 0 : 255;
        return halves;
    }();
};

TEST(LayoutPreviewOfAKeyedClip, ShowsWhatLiesUnderTheInsetWhereTheKeyLetsItThrough) {
    const Effect effect;
    KeyingHost host;
    const auto filled = [](QRgb colour) {
        std::vector<std::uint8_t> bgr;
        for (int pixel = 0; pixel < kFrameWidth * 480; ++pixel)
            bgr.insert(bgr.end(), {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)),
                                   std::uint8_t(qRed(colour))});
        return bgr;
    };
    const std::vector<std::uint8_t> red = filled(qRgb(255, 0, 0));
    const std::vector<std::uint8_t> blue = filled(qRgb(0, 0, 255));
    const Size size{kFrameWidth, 480};
    CPipSetupDlg dialog(effect.model(),
                        {.parent = &host, .pictures = {{red.data(), size}, {blue.data(), size}}});
    dialog.show();
    QApplication::processEvents();

    auto& preview = *dialog.findChild<CPipLayoutPreview*>();
    const QImage drawn = preview.grab().toImage();
    const Rect inset = effect.keyframe().rect;
    const auto colourAt = [&](int x) {
        const Point at = preview.Mapping().DocToDevice(Point{x, inset.center().y});
        return drawn.pixelColor(at.x, at.y);
    };
    EXPECT_EQ(colourAt(inset.left + inset.width() / 5), QColor(Qt::red));
    EXPECT_EQ(colourAt(inset.right - inset.width() / 5), QColor(Qt::blue));
}

}  // namespace
}  // namespace vindral::test
