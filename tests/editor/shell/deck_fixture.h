#pragma once

#include <QAbstractButton>
#include <numeric>

#include "tests/device_support/test_device.h"
#include "tests/editor/shell/editor_fixture.h"

namespace vindral::test {

/// The editor with a tape whose frames can be told apart.
class DeckTest : public EditorTest {
protected:
    /// Chooses a new tape, with time codes from 0 on, as the user would.
    void InsertTape(int frames) { Choose(MakeNumberedTape(tape, frames)); }
    void Choose(const std::filesystem::path& file) {
        Expect(Choosing(file));
        Run("chooseTape");
    }

    static bool DeckComesTo(DeckState state) {
        return Soon([=] { return ReadDeckStatusBlock().isStableIn(state); });
    }
    static void Click(QDialog& dialog, const char* name) {
        dialog.findChild<QAbstractButton*>(name)->click();
    }

    static std::vector<int> Numbers(int first, int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    const std::filesystem::path tape = folder / "tape.dv";
};

}  // namespace vindral::test
