#include "wipe/list_file.h"

#include <algorithm>
#include <charconv>

namespace vindral {
namespace {

/// A longer line counts as several.
constexpr std::size_t kLongestNameLine = 511;
constexpr std::size_t kLongestDataLine = 1023;

/// Far beyond any real file; they bound what a forged one can make the dialog build.
constexpr std::size_t kMaxLists = 1000;
constexpr std::size_t kMaxTabs = 100;

struct Line {
    std::string text;  ///< In UTF-8, where no second byte can pass for "@" or "[".
    bool endsInNewline = false;

    bool contains(std::string_view marker) const { return text.find(marker) != std::string::npos; }
};

using Lines = std::vector<Line>;

Lines SplitLines(std::string_view contents, std::size_t longest) {
    Lines lines;
    while (!contents.empty()) {
        std::string_view text = contents.substr(0, longest);
        const std::size_t newline = text.find('\n');
        const bool endsInNewline = newline != std::string_view::npos;
        text = text.substr(0, newline);
        contents.remove_prefix(text.size() + (endsInNewline ? 1 : 0));
        lines.push_back({FromCodePage932(text), endsInNewline});
    }
    return lines;
}

/// The lines between the one that holds `opening` and the one that holds `closing`.
std::span<const Line> Section(const Lines& lines, std::string_view opening, std::string_view closing) {
    auto first = std::ranges::find_if(lines, [&](const Line& line) { return line.contains(opening); });
    if (first == lines.end()) {
        return {};
    }
    ++first;
    return {first,
            std::find_if(first, lines.end(), [&](const Line& line) { return line.contains(closing); })};
}

/// Takes one list's lines, and the "@" line behind them, off the front of a section.
std::span<const Line> TakeList(std::span<const Line>& section) {
    const auto separator = std::ranges::find_if(section, [](const Line& line) { return line.contains("@"); });
    const std::span<const Line> lines(section.begin(), separator);
    section = section.subspan(std::min(lines.size() + 1, section.size()));
    return lines;
}

/// The decimal number that follows any blanks; 0 when there is none.
int LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc::result_out_of_range ? kNoWipe : number;
}

/// Takes the number before `separator` off the front of `text`; `missing` without a separator.
int TakeNumber(std::string_view& text, char separator, int missing) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) {
        return missing;
    }
    const int number = LeadingNumber(text.substr(0, end));
    text.remove_prefix(end + 1);
    return number;
}

ListedCell ParseCell(std::string_view text) {
    const int list = TakeNumber(text, ':', 0);
    const int pattern = TakeNumber(text, '=', kNoWipe);
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        return {.list = list};
    }
    return {list, pattern, LeadingNumber(text)};
}

std::vector<ListedCell> ParseRow(const Line& line) {
    // The newline ends a cell as a comma does; text that neither ends is not a cell.
    const std::string row = line.endsInNewline ? line.text + ',' : line.text;
    std::vector<ListedCell> cells;
    std::string_view rest = row;
    for (auto end = rest.find(','); end != std::string_view::npos && cells.size() < kCellsPerTab;
         end = rest.find(',')) {
        cells.push_back(ParseCell(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
    }
    return cells;
}

std::vector<ListedTab> ParseTabs(std::span<const Line> names, std::span<const Line> rows) {
    std::vector<ListedTab> tabs;
    for (const Line& name : names) {
        const std::size_t index = tabs.size();
        if (!name.text.empty() && index < kMaxTabs) {
            tabs.push_back(
                {name.text, index < rows.size() ? ParseRow(rows[index]) : std::vector<ListedCell>{}});
        }
    }
    return tabs;
}

}  // namespace

std::vector<ListedWipes> ParseListFile(std::string_view contents) {
    std::string text(contents);
    std::erase(text, '\r');
    const Lines nameLines = SplitLines(text, kLongestNameLine);
    const Lines dataLines = SplitLines(text, kLongestDataLine);
    std::span<const Line> tabNames = Section(nameLines, "[TabNum]", "[Data]");
    std::span<const Line> rows = Section(dataLines, "[Data]", "[End]");

    std::vector<ListedWipes> lists;
    for (const Line& name : Section(nameLines, "[ListNum]", "[TabNum]")) {
        if (!name.text.empty() && lists.size() < kMaxLists) {
            lists.push_back({name.text, ParseTabs(TakeList(tabNames), TakeList(rows))});
        }
    }
    return lists;
}

}  // namespace vindral
