#include "platform/user_interface.h"

#include <atomic>
#include <cstdio>

namespace vindral {
namespace {

std::atomic<UserInterface*> g_installed = nullptr;

}  // namespace

void UserInterface::ShowMessage(const std::string& text, MessageKind, const std::string&) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool UserInterface::AskYesNo(const std::string& question, const std::string& caption) {
    ShowMessage(question, MessageKind::Warning, caption);
    return false;
}

UserInterface& Ui() {
    static UserInterface console;
    UserInterface* installed = g_installed;
    return installed ? *installed : console;
}

ScopedUserInterface::ScopedUserInterface(UserInterface& ui) : m_previous(g_installed.exchange(&ui)) {}

ScopedUserInterface::~ScopedUserInterface() { g_installed = m_previous; }

}  // namespace vindral
