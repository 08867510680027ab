#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vindral::test {

/// A process that runs until the test ends, so that its id is known to be taken.
class LiveProcess {
public:
    LiveProcess() : m_id(fork()) {
        if (m_id == 0) {
            pause();
            _exit(0);
        }
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    ~LiveProcess() {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    pid_t Id() const { return m_id; }

private:
    pid_t m_id;
};

}  // namespace vindral::test
