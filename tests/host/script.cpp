#include "tests/host/script.h"

#include <cctype>
#include <iostream>

#include "tests/host/command.h"
#include "tests/host/session.h"

namespace vindral::host {
namespace {

void RunLine(Session& session, const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') return;
    const std::vector<std::string> words = SplitWords(line);
    const Command* command = FindCommand(words.at(0));
    Require(command != nullptr, "unknown command \"" + words.front() + "\"");
    const Arguments arguments({words.begin() + 1, words.end()});
    Require(command->takes(arguments.Count()), "usage: " + command->name + " " + command->usage);

    if (command->name != "standard" && !session.IsStarted()) session.Start(Standard::Ntsc);
    command->run(session, arguments);
    std::cout.flush();
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char character : line) {
        if (!inQuotes && std::isspace(static_cast<unsigned char>(character))) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        inWord = true;
        if (character == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += character;
        }
    }
    Require(!inQuotes, "a quote is left open");
    return words;
}

bool RunScript(std::istream& script) {
    Session session;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(session, line);
        } catch (const std::exception& error) {
            std::cerr << "testhost: line " << number << ": " << error.what() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace vindral::host
