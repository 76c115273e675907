// Tiny HTTP server on 127.0.0.1 for tests: polled on the test's own thread, closing by itself.
#pragma once

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace engine::testing {

/// Answers every request with `status` and no body, or never answers (Silent) so clients time
/// out. Starts no thread: the test calls Poll between frames. After `lifetimeSeconds` of wall
/// time it closes every socket by itself, so a test that forgets it cannot hang on it.
class HttpTestServer {
 public:
  enum class Mode { Respond, Silent };

  explicit HttpTestServer(int status, Mode mode = Mode::Respond, double lifetimeSeconds = 15.0)
      : status_(status),
        mode_(mode),
        deadline_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(lifetimeSeconds))) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listen_ < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 8) != 0) {
      CloseAll();
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~HttpTestServer() { CloseAll(); }
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  bool Ok() const { return port_ != 0; }
  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  /// Requests for `from` get a 302 to `to` instead of the status.
  void Redirect(std::string from, std::string to) {
    redirectFrom_ = std::move(from);
    redirectTo_ = std::move(to);
  }

  /// Accepts waiting connections and answers complete requests; never blocks.
  void Poll() {
    if (listen_ < 0) return;
    if (std::chrono::steady_clock::now() > deadline_) {
      CloseAll();
      return;
    }
    for (;;) {
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) break;
      clients_.push_back(Client{fd, {}, false});
    }
    for (Client& c : clients_) {
      if (c.fd < 0 || c.answered) continue;
      char buffer[1024];
      for (;;) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        c.received.append(buffer, static_cast<std::size_t>(n));
      }
      const auto end = c.received.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      const std::string line = c.received.substr(0, c.received.find("\r\n"));
      requestLines_.push_back(line);
      if (mode_ == Mode::Silent) {
        c.answered = true;  // held open, never answered
        continue;
      }
      std::string response;
      if (!redirectFrom_.empty() && line.find(" " + redirectFrom_ + " ") != std::string::npos) {
        response = "HTTP/1.1 302 Found\r\nLocation: " + redirectTo_ + "\r\n";
      } else {
        response = "HTTP/1.1 " + std::to_string(status_) + " Test\r\n";
      }
      response += "Content-Length: 0\r\nConnection: close\r\n\r\n";
      (void)!::send(c.fd, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(c.fd);
      c.fd = -1;
      c.answered = true;
    }
  }

  /// First line of every complete request, e.g. "HEAD / HTTP/1.1".
  const std::vector<std::string>& RequestLines() const { return requestLines_; }

 private:
  struct Client {
    int fd;
    std::string received;
    bool answered;
  };

  void CloseAll() {
    for (Client& c : clients_)
      if (c.fd >= 0) ::close(c.fd);
    clients_.clear();
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
  }

  int status_;
  Mode mode_;
  std::chrono::steady_clock::time_point deadline_;
  int listen_ = -1;
  int port_ = 0;
  std::vector<Client> clients_;
  std::vector<std::string> requestLines_;
  std::string redirectFrom_;
  std::string redirectTo_;
};

/// Threads of this process right now (entries of /proc/self/task).
inline int ThreadCount() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/task")) {
    while (dirent* entry = ::readdir(dir))
      if (entry->d_name[0] != '.') ++count;
    ::closedir(dir);
  }
  return count;
}

/// A port on 127.0.0.1 that nothing listens on (bound, then released).
inline int ClosedPort() {
  HttpTestServer probe(200);
  return probe.Port();
}

}  // namespace engine::testing
