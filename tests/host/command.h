#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// Each topic's commands are a file of their own, which adds them to the table:
//
//     const CommandGroup kCommands{{"length", "", PrintLength}, {"main", "FILE [IN LENGTH]", AppendClip}};

namespace vindral::host {

class Session;

/// Ends the script; the text goes to standard error.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& complaint) {
    if (!condition) throw CommandError(complaint);
}

/// The words behind a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    std::size_t Count() const { return m_words.size(); }
    const std::string& Text(std::size_t index) const { return m_words.at(index); }
    /// Throws unless the word is a whole number.
    int Number(std::size_t index) const;
    int NumberOr(std::size_t index, int fallback) const { return index < Count() ? Number(index) : fallback; }

private:
    std::vector<std::string> m_words;
};

struct Command {
    std::string name;
    /// A word for each argument. Those from a "[" on are given all or not at all.
    std::string usage;
    std::function<void(Session&, const Arguments&)> run;

    bool takes(std::size_t argumentCount) const;
};

/// Adds its commands to the table when the program starts.
struct CommandGroup {
    CommandGroup(std::initializer_list<Command> commands);
};

/// Null for an unknown name.
const Command* FindCommand(const std::string& name);

}  // namespace vindral::host
