#include "editor/engine/project/old_effect_names.h"

#include <algorithm>
#include <span>

#include "editor/effects/effect_engine_driver.h"
#include "platform/language.h"

namespace vindral::project {
namespace {

struct Renaming {
    std::string_view from;
    std::string_view to;
};

constexpr Renaming kEnglish[] = {
    {"Circle", "Circle"},
    {"Clock", "Clock"},
    {"Blind Wipe", "Blind Wipe"},
    {"Block", "Block"},
    {"Box", "Box"},
    {"Stripe/Reveal", "Stripe"},
    {"Push", "Blind Push"},
    {"Blind Slide", "Blind Slide"},
    {"Slide", "Slide"},
    {"Stretch", "Stretch"},
    {"Slide(Under Scan)", "Slide (Under Scan)"},
    {"Stretch(Under Scan)", "Stretch (Under Scan)"},
    {"Push Stretch(Under Scan)", "Push Stretch (Under Scan)"},
};

constexpr Renaming kJapanese[] = {
    {"サークル", "ｻｰｸﾙ"},
    {"クロック", "ｸﾛｯｸ"},
    {"ブラインドワイプ", "ﾌﾞﾗｲﾝﾄﾞ･ﾜｲﾌﾟ"},
    {"ブロック", "ﾌﾞﾛｯｸ"},
    {"ボックス", "ﾎﾞｯｸｽ"},
    {"ストライプ／リヴィール", "ｽﾄﾗｲﾌﾟ"},
    {"プッシュ", "ﾌﾞﾗｲﾝﾄﾞ･ﾌﾟｯｼｭ"},
    {"ブラインドスライド", "ﾌﾞﾗｲﾝﾄﾞ･ｽﾗｲﾄﾞ"},
    {"スライド", "ｽﾗｲﾄﾞ"},
    {"ストレッチ", "ｽﾄﾚｯﾁ"},
    {"スライド（アンダースキャン）", "ｽﾗｲﾄﾞ（ｱﾝﾀﾞｰｽｷｬﾝ）"},
    {"ストレッチ（アンダースキャン）", "ｽﾄﾚｯﾁ（ｱﾝﾀﾞｰｽｷｬﾝ）"},
    {"プッシュストレッチ（アンダースキャン）", "ﾌﾟｯｼｭ･ｽﾄﾚｯﾁ（ｱﾝﾀﾞｰｽｷｬﾝ）"},
};

}  // namespace

std::string PresentEffectName(std::string_view oldName, bool japanese) {
    const std::span<const Renaming> table = japanese ? kJapanese : kEnglish;
    const auto found = std::ranges::find(table, oldName, &Renaming::from);
    const std::string_view dissolve = japanese ? "ﾃﾞｨｿﾞﾙﾌﾞ" : "Dissolve";
    return "Basic - " + std::string(found == table.end() ? dissolve : found->to);
}

void UpdateOldEffect(CEffectParam& effect, CEffectEngineDriver& driver) {
    const std::string name = PresentEffectName(effect.name(), IsJapaneseLocale());
    int index = 0;
    const CEffectEngine* engine = driver.FindEffect(name, index);
    if (!engine || driver.GetParamSize(name) == 0) return;
    // A block of another size is refused. The effect's current block may then be another
    // transition's, so this one starts from the effect's own.
    effect.SetParamBlock(driver.SetParam(name, effect.block()) ? driver.GetParam(name)
                                                               : engine->effects()[index].initialBlock);
    effect.SetName(name);
}

}  // namespace vindral::project
