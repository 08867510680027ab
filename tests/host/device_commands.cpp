#include "devlib/halvo32.h"
#include "tests/host/command.h"
#include "tests/host/session.h"

namespace vindral::host {
namespace {

void ChooseStandard(Session& session, const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    Require(!session.IsStarted(), "\"standard\" must be the first command");
    Require(name == "ntsc" || name == "pal", "the standard is ntsc or pal");
    session.Start(StandardFor(name == "pal"));
}

void InsertTape(Session&, const Arguments& arguments) {
    const std::error_code error = InsertTapeFile(arguments.Text(0));
    Require(!error, arguments.Text(0) + ": " + error.message());
}

const CommandGroup kCommands{{"standard", "ntsc|pal", ChooseStandard}, {"tape", "FILE", InsertTape}};

}  // namespace
}  // namespace vindral::host
