#pragma once
// Runs a piece of a test in a forked child, for what must not touch the
// test process itself (a resource limit, a signal's disposition). The child
// gives back text; the parent makes the checks, since a failed expectation
// in the child would never reach the test's result.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace test {

// What body returned in the child, followed by a line saying how the child
// ended when it did not end normally (a signal, an exception).
inline std::string RunInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return "(no fork)";
  if (pid == 0) {
    ::close(fds[0]);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("(exception: ") + e.what() + ")";
    }
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    // Leaves without the exit handlers: the parent's test framework and leak
    // checker own those.
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFSIGNALED(status)) text += "\n(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "\n(exited with " + std::to_string(status) + ")";
  return text;
}

}  // namespace test
