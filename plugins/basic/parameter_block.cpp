#include "plugins/basic/parameter_block.h"

#include <algorithm>
#include <array>

#include "platform/archive.h"
#include "platform/text.h"
#include "plugins/basic/matte_file.h"

namespace vindral::basic {
namespace {

constexpr std::array<int, kEffectCount> kBlockSizes{76, 92, 88, 92, 88, 88, 84, 84, 344};
constexpr std::uint16_t kHeaderMark = 2;
constexpr std::size_t kHeaderPadding = 2;

constexpr std::string_view kMattePrefix = "alpha\\";
/// With the terminator.
constexpr std::size_t kMattePathSize = 260;

std::array<std::uint16_t, 3> HeaderOf(int effectIndex) {
    return {kHeaderMark, static_cast<std::uint16_t>(BlockSize(effectIndex)), kHeaderMark};
}

void WriteMatte(Archive& archive, const std::string& matte) {
    const std::string path = std::string(kMattePrefix) + ToCodePage932(matte).value_or("");
    if (path.size() < kMattePathSize) archive.WriteBytes(AsBytes(path));
}

std::string ReadMatteName(Archive& archive) {
    const std::string_view field = AsText(archive.ReadBytes(kMattePathSize));
    const std::size_t length = field.find('\0');
    if (length == std::string_view::npos || !field.starts_with(kMattePrefix)) return {};
    // Decoded before it is checked: in code page 932 a backslash can be half of a character.
    const std::string name = FromCodePage932(field.substr(0, length).substr(kMattePrefix.size()));
    return IsMatteName(name) ? name : std::string();
}

}  // namespace

int BlockSize(int effectIndex) { return kBlockSizes.at(effectIndex); }

Bytes EncodeBlock(EffectSettings settings) {
    const auto effectIndex = static_cast<int>(settings.index());
    Archive archive = Archive::Storing();
    for (const std::uint16_t word : HeaderOf(effectIndex)) archive.Write<std::uint16_t>(word);
    archive.WriteZeros(kHeaderPadding);
    ForEachSetting(settings, [&](Setting, auto& value) { archive.TransferAs<std::int32_t>(value); });
    if (const auto* wipe = std::get_if<AlphaWipe>(&settings)) WriteMatte(archive, wipe->matte);
    archive.WriteZeros(BlockSize(effectIndex) - archive.Stored().size());
    return archive.TakeStored();
}

EffectSettings DecodeBlock(int effectIndex, ConstByteSpan block) {
    EffectSettings settings = DefaultSettings(effectIndex);
    if (std::ssize(block) != BlockSize(effectIndex)) return settings;
    Archive archive = Archive::Loading(block);
    for (const std::uint16_t word : HeaderOf(effectIndex)) {
        if (archive.Read<std::uint16_t>() != word) return settings;
    }
    archive.Skip(kHeaderPadding);
    ForEachSetting(settings, [&]<class Value>(Setting setting, Value& value) {
        const auto stored = archive.Read<std::int32_t>();
        const SettingRange range = RangeOf(setting);
        if (range.minimum <= stored && stored <= range.maximum) value = static_cast<Value>(stored);
    });
    if (auto* wipe = std::get_if<AlphaWipe>(&settings)) wipe->matte = ReadMatteName(archive);
    return settings;
}

}  // namespace vindral::basic
