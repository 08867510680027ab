#include "tests/host/command.h"

#include <charconv>
#include <map>

#include "tests/host/script.h"

namespace vindral::host {
namespace {

std::map<std::string, Command>& Table() {
    static std::map<std::string, Command> table;
    return table;
}

}  // namespace

int Arguments::Number(std::size_t index) const {
    const std::string& word = Text(index);
    const char* const end = word.data() + word.size();
    int number = 0;
    const std::from_chars_result parsed = std::from_chars(word.data(), end, number);
    Require(parsed.ec == std::errc() && parsed.ptr == end, "\"" + word + "\" is not a number");
    return number;
}

bool Command::takes(std::size_t argumentCount) const {
    return argumentCount == SplitWords(usage).size() ||
           argumentCount == SplitWords(usage.substr(0, usage.find('['))).size();
}

CommandGroup::CommandGroup(std::initializer_list<Command> commands) {
    for (const Command& command : commands) Table().emplace(command.name, command);
}

const Command* FindCommand(const std::string& name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
}

}  // namespace vindral::host
