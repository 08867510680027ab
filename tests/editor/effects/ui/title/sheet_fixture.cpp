#include "tests/editor/effects/ui/title/sheet_fixture.h"

#include <QCoreApplication>
#include <QTextEdit>

#include "editor/effects/ui/title/motion_boundaries.h"

namespace vindral::test {

bool FakeTimeline::ApplyTitleSheetTiming(const TitleMotion& motion) {
    const std::optional<FrameRange> wanted = RangeOf(motion);
    if (!wanted || wanted->end() > 500) return false;
    range = *wanted;
    return true;
}

bool FakeTimeline::PlayMotionLoop(const CTitleObj& title, const TitleMotion&) {
    looped = title;
    return true;
}

void TitleSheetTest::Open(const CTitleObj& title, const TitleMotion& motion) {
    sheet.reset();
    preview.Window().resize(800, 520);
    preview.Window().show();
    sheet = std::make_unique<CTextSetting>(title, motion, CTextSetting::Setup{}, timeline, preview);
    sheet->ShowSheet();
    QCoreApplication::processEvents();
}

void TitleSheetTest::OpenWithText(const std::string& text) {
    CTitleObj title;
    title.AddTextObj().text = text;
    Open(title);
}

QTextEdit& TitleSheetTest::Entry() const { return *Canvas().findChild<QTextEdit*>(); }

}  // namespace vindral::test
