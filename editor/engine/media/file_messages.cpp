#include "editor/engine/media/file_messages.h"

#include <cerrno>
#include <mutex>
#include <set>
#include <tuple>

#include "platform/language.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

std::string TextOf(FileMessage message) {
    switch (message) {
    case FileMessage::NotAnAviFile:
        return JapaneseMessage("ＡＶＩファイルではありません。", "This is not an AVI file.");
    case FileMessage::UnusableAviFile:
        return JapaneseMessage("このＡＶＩファイルは扱えません。", "This AVI file cannot be used.");
    case FileMessage::NotAWavFile:
        return JapaneseMessage("ＷＡＶＥファイルではありません。", "This is not a WAVE file.");
    case FileMessage::UnusableWavFile:
        return JapaneseMessage("このＷＡＶＥファイルは扱えません。", "This WAVE file cannot be used.");
    case FileMessage::ReferencedFileMissing:
        return JapaneseMessage("参照元のファイルが見つかりません。",
                               "A file that it refers to cannot be found.");
    case FileMessage::WriteFailed:
        return JapaneseMessage("ファイルの書き込みに失敗しました。", "The file could not be written.");
    case FileMessage::DiskFull:
        return JapaneseMessage("ディスクの空き容量が足りません。",
                               "There is not enough free space on the disk.");
    }
    return {};
}

/// Tells once for the file as it is: a file that is written over or grows is another file.
bool IsToldFirstTime(const std::filesystem::path& file) {
    using Identity = std::tuple<std::filesystem::path, std::uintmax_t, std::filesystem::file_time_type>;
    static std::mutex mutex;
    static std::set<Identity> told;
    std::error_code error;
    Identity identity{std::filesystem::absolute(file, error), std::filesystem::file_size(file, error),
                      std::filesystem::last_write_time(file, error)};
    const std::scoped_lock lock(mutex);
    return told.insert(std::move(identity)).second;
}

std::string WholeFramesFound(int count) {
    const std::string number = std::to_string(count);
    return Localized(
        count == 1 ? "1 whole frame was found in it." : number + " whole frames were found in it.",
        "完全なフレームが " + number + " 個見つかりました。");
}

}  // namespace

std::string RefusalText(AviRefusal refusal, Standard standard) {
    switch (refusal) {
    case AviRefusal::Unreadable: return Localized("The file cannot be read.", "ファイルを読み込めません。");
    case AviRefusal::Empty: return Localized("The file is empty.", "ファイルが空です。");
    case AviRefusal::NotAvi:
        return Localized("The file is not in the AVI format.", "ファイルがＡＶＩ形式ではありません。");
    case AviRefusal::DamagedHeaders:
        return Localized("The file's headers are damaged.", "ファイルのヘッダーが壊れています。");
    case AviRefusal::OtherStandard:
        return IsPal(standard) ? Localized("Its video is NTSC, and the project is PAL.",
                                           "ＮＴＳＣの映像です。プロジェクトはＰＡＬです。")
                               : Localized("Its video is PAL, and the project is NTSC.",
                                           "ＰＡＬの映像です。プロジェクトはＮＴＳＣです。");
    case AviRefusal::NotDv: return Localized("Its video is not DV.", "映像がＤＶではありません。");
    case AviRefusal::NoFrames: return Localized("It holds no frame.", "フレームがありません。");
    case AviRefusal::BadReference:
        return Localized("A file that it refers to is missing or damaged.",
                         "参照先のファイルが見つからないか、壊れています。");
    }
    return {};
}

void ShowFileMessage(std::string_view text, const std::filesystem::path& file) {
    ShowMessage(file.empty() ? std::string(text) : std::string(text) + "\n\n" + file.native());
}

void ShowFileMessage(FileMessage message, const std::filesystem::path& file) {
    ShowFileMessage(TextOf(message), file);
}

void ShowAviRefusal(AviRefusal refusal, Standard standard, const std::filesystem::path& file) {
    ShowFileMessage(TextOf(FileMessage::UnusableAviFile) + "\n" + RefusalText(refusal, standard), file);
}

void ShowCutShortMessage(const std::filesystem::path& file, int framesFound) {
    if (!IsToldFirstTime(file)) return;
    ShowFileMessage(Localized("The file was cut short. ", "ファイルが途中で切れています。") +
                        WholeFramesFound(framesFound),
                    file);
}

void ShowDamagedIndexMessage(const std::filesystem::path& file, int framesFound) {
    ShowFileDamage(file, framesFound, {.indexWasDamaged = true});
}

void ShowFileDamage(const std::filesystem::path& file, int framesFound, const FileDamage& damage) {
    if (!damage.wasCutShort && !damage.headersWereDamaged && !damage.indexWasDamaged) return;
    if (!IsToldFirstTime(file)) return;
    std::string text;
    if (damage.wasCutShort) text += Localized("The file was cut short. ", "ファイルが途中で切れています。");
    if (damage.headersWereDamaged) {
        text += Localized("The file's headers are damaged. ", "ファイルのヘッダーが壊れています。");
    }
    if (damage.indexWasDamaged) {
        text += Localized("The file's index is damaged. ", "ファイルのインデックスが壊れています。");
    }
    ShowFileMessage(text + WholeFramesFound(framesFound), file);
}

void ShowLastErrorBox(std::error_code error, const std::filesystem::path& file) {
    if (IsDiskFull(error)) return ShowFileMessage(FileMessage::DiskFull, file);
    ShowFileMessage(error.message(), file);
}

bool IsDiskFull(std::error_code error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

bool IsOutOfRoom(std::error_code error) { return IsDiskFull(error) || error == std::errc::file_too_large; }

void ShowWriteFailure(const WriteFailure& failure) {
    if (IsDiskFull(failure.error)) return ShowFileMessage(FileMessage::DiskFull, failure.file);
    std::string text = TextOf(FileMessage::WriteFailed);
    if (failure.error) text += "\n" + failure.error.message();
    ShowFileMessage(text, failure.file);
}

SilencedFrames& SilencedFrames::operator+=(const SilencedFrames& later) {
    if (count == 0) {
        *this = later;
    } else {
        count += later.count;
    }
    return *this;
}

void ShowInvalidDvData(const SilencedFrames& frames) {
    if (frames.count == 0) return;
    const std::string count = std::to_string(frames.count);
    const std::string done =
        frames.count == 1
            ? Localized("1 frame had sound that could not be used, and was given silence. ",
                        "音声を使えないフレームが 1 個あり、無音にしました。")
            : Localized(count + " frames had sound that could not be used, and were given silence. ",
                        "音声を使えないフレームが " + count + " 個あり、無音にしました。");
    // A tape's time code finds the frame on the tape; without one, its place in the file does.
    std::string where;
    if (frames.timecode) {
        const TimecodeFormat format{frames.standard, frames.timecode->dropFrame};
        const std::string time = TimecodeText(frames.timecode->frameNumber(frames.standard), format);
        where = frames.count == 1
                    ? Localized("Its time code is " + time + ".", "そのタイムコードは " + time + " です。")
                    : Localized("The first one's time code is " + time + ".",
                                "最初のフレームのタイムコードは " + time + " です。");
    } else {
        const std::string time = TimecodeText(frames.frame, {frames.standard, false});
        where = frames.count == 1 ? Localized("It lies at " + time + " in the file.",
                                              "ファイルの " + time + " の位置にあります。")
                                  : Localized("The first one lies at " + time + " in the file.",
                                              "最初のフレームはファイルの " + time + " の位置にあります。");
    }
    // The box's own words stand as they are in either language.
    ShowFileMessage("Invalid DV data\n" + done + where, frames.file);
}

}  // namespace vindral
