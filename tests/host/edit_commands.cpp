#include <iostream>

#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/edit_list.h"
#include "graphics/key_block.h"
#include "platform/scoped_value.h"
#include "tests/host/command.h"
#include "tests/host/timeline.h"
#include "wipe/traq.h"

namespace vindral::host {
namespace {

struct Points {
    int in = 0;
    int out = kSourceEnd;
};

/// From the optional arguments IN and LENGTH, which start at `first`.
Points PointsFrom(const Arguments& arguments, std::size_t first) {
    if (arguments.Count() <= first) return {};
    const int in = arguments.Number(first);
    const int length = arguments.Number(first + 1);
    Require(in >= 0 && in <= kMaxTimelineFrames && length > 0 && length <= kMaxTimelineFrames,
            "there are no such frames");
    return {in, in + length - 1};
}

void AppendMainAvClip(Session& session, const Arguments& arguments) {
    const Points points = PointsFrom(arguments, 1);
    Require(Timeline(session).AppendMainAvClip(arguments.Text(0), points.in, points.out),
            "the clip was not added");
}

void Place(Session& session, int row, const SourceId& source, Points points, int start) {
    Require(start >= 0 && Timeline(session).PlaceClip(row, source, points.in, points.out, start) != kNone,
            "the clip was not placed");
}

void PlaceInsertAvClip(Session& session, const Arguments& arguments) {
    Place(session, ROW_INSERT_AV, SourceId::avi(arguments.Text(0)), PointsFrom(arguments, 2),
          arguments.Number(1));
}

void PlaceExAudioClip(Session& session, const Arguments& arguments) {
    Place(session, ExAudioRow(arguments.Number(0)), SourceId::wav(arguments.Text(1)), {},
          arguments.Number(2));
}

void ChooseWipe(CMltAvi& timeline, int transition, const WipeDataParam& wipe) {
    CEffectParam& effect = *timeline.GetTransitionEffect(transition);
    Require(timeline.EffectDriver().ApplyPattern(effect, wipe.name.text(), *wipe.patternBlock),
            "the wipe's effect is not installed");
    effect.wipe().kind = wipe.kind;
    effect.wipe().wipeNumber = wipe.wipeNumber;
    effect.wipe().SetName(wipe.name.text());
}

void AddTransition(Session& session, const Arguments& arguments) {
    CMltAvi& timeline = Timeline(session);
    Require(arguments.Number(1) > 0, "a transition lasts at least one frame");
    const int transition =
        timeline.AddTransition({.clip = arguments.Number(0), .length = arguments.Number(1)});
    Require(transition != kNone, "there is no room for a transition");
    if (arguments.Count() < 3) return;

    WipeDataParam wipe;
    TRAQ_TR_SetParameterDefault(&wipe);
    const ScopeExit freePattern([&] { TRAQ_TR_DelelteMemroy(&wipe); });
    wipe.wipeNumber = arguments.Number(2);
    Require(TRAQ_TR_GetDataParam(&wipe), "there is no such wipe");
    ChooseWipe(timeline, transition, wipe);
}

void SetSpeed(Session& session, const Arguments& arguments) {
    Require(Timeline(session).SetClipSpeed(MainAvClip(arguments.Number(0)), arguments.Number(1)),
            "the speed was not changed");
}

/// For a change, so that whatever was rendered from the clip goes.
CClipFxParam& EffectsOfInsertAvClip(Session& session, int col) {
    Clip* clip = Timeline(session).GetClip(InsertAvClip(col));
    Require(clip, "there is no such Insert AV clip");
    Timeline(session).DiscardInsertAvClipRenders(col);
    return clip->fx;
}

void AddPip(Session& session, const Arguments& arguments) {
    CClipFxParam& fx = EffectsOfInsertAvClip(session, arguments.Number(0));
    fx.EnsureBlock(FxBlock::Pip);
    fx.pipEnabled = true;
}

void AddChromaKey(Session& session, const Arguments& arguments) {
    const auto channel = [&](std::size_t index) {
        const int value = arguments.Number(index);
        Require(value == ClampToByte(value), "Y, U and V are 0 to 255");
        return ClampToByte(value);
    };
    CClipFxParam& fx = EffectsOfInsertAvClip(session, arguments.Number(0));
    fx.chromaKey = MakeKeyBlock(ChromaKeySettings{.color = {channel(1), channel(2), channel(3)}});
    fx.chromaKeyEnabled = true;
}

void AddTitle(Session& session, const Arguments& arguments) {
    CMltAvi& timeline = Timeline(session);
    const int row = arguments.Number(0);
    const FrameRange range{arguments.Number(1), arguments.Number(2)};
    Require(range.start >= 0 && !range.empty() && !timeline.FindTitleOnRowAt(range.start, row),
            "the title has no room");

    auto title = std::make_shared<CTitleObj>();
    title->setRow(row);
    title->AddTextObj().text = arguments.Text(3);
    Require(timeline.InsertTitle(range, {}, {}, std::move(title)) != kNone, "there is no such title row");
    timeline.SortTitles();
}

void PrintLength(Session& session, const Arguments&) {
    std::cout << Timeline(session).GetTimelineLength() << std::endl;
}

void Save(Session& session, const Arguments& arguments) {
    Require(Timeline(session).SaveProject(arguments.Text(0)), "the project was not saved");
}

void Load(Session& session, const Arguments& arguments) {
    Require(Timeline(session).LoadProject(arguments.Text(0)), "the project was not loaded");
}

const CommandGroup kCommands{
    {"main", "FILE [IN LENGTH]", AppendMainAvClip},
    {"insert", "FILE START [IN LENGTH]", PlaceInsertAvClip},
    {"audio", "TRACK FILE START", PlaceExAudioClip},
    {"transition", "CLIP FRAMES [WIPE]", AddTransition},
    {"speed", "CLIP PERCENT", SetSpeed},
    {"pip", "CLIP", AddPip},
    {"key", "CLIP Y U V", AddChromaKey},
    {"title", "ROW START LENGTH TEXT", AddTitle},
    {"length", "", PrintLength},
    {"save", "FILE", Save},
    {"load", "FILE", Load},
};

}  // namespace
}  // namespace vindral::host
