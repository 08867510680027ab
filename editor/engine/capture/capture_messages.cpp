#include "editor/engine/capture/capture_messages.h"

#include "platform/language.h"
#include "platform/text.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

std::string TextOf(CaptureMessage message) {
    switch (message) {
    case CaptureMessage::NotConnected:
        return JapaneseMessage("機器が接続されていません。", "No device is connected.");
    case CaptureMessage::HardwareInUse:
        return JapaneseMessage("他のアプリケーションでハードウェアが使用されています。",
                               "Another application is using the hardware.");
    case CaptureMessage::InFrameNotFound:
        return JapaneseMessage("キャプチャー開始のＩＮフレームが見つかりません。",
                               "The IN frame at which to start capturing cannot be found.");
    case CaptureMessage::BatchWriteError:
        return JapaneseMessage("書き込みエラーが発生しました。キャプチャを中止します。",
                               "A write error occurred. The capture is stopped.");
    }
    return {};
}

}  // namespace

void ShowCaptureMessage(CaptureMessage message) {
    ShowMessage(TextOf(message),
                message == CaptureMessage::BatchWriteError ? MessageKind::Error : MessageKind::Information);
}

void ShowCaptureTotal(Timecode time, int frames, bool overran) {
    const std::string total = Format("Total Time : %02d:%02d:%02d:%02d [Frame : %d] captured", time.hours,
                                     time.minutes, time.seconds, time.frames, frames);
    if (!overran) return ShowMessage(total);
    const std::string reason = JapaneseMessage("ディスクの転送速度が遅いのでキャプチャを停止します。",
                                               "The capture is stopped because the disk is too slow.");
    ShowMessage(reason + "\n\n" + total, MessageKind::Warning);
}

}  // namespace vindral
