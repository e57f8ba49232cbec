/*
 * Runs an HTTP server on its own thread for tests of real network code. `LoopbackServer` only
 * forwards to `Listener`, which binds a port, starts listening and returns from its constructor
 * once the server is running. Each request is recorded, passed to the handler, and answered either
 * normally or with a body that misbehaves. The request list is shared between the server's threads
 * and the test, under a mutex.
 */
#include "support/loopback_server.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Paces the hanging and trickling bodies, so they neither spin nor take long to notice that the
// server is stopping.
constexpr std::chrono::milliseconds kPause{2};
constexpr std::size_t kFloodChunk = 65536;

} // namespace

class LoopbackServer::Listener {
public:
    explicit Listener(Handler handler) : _handler(std::move(handler)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        // The pattern matches every path, so all four methods end up in `Serve`.
        _server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        // Binding comes before the thread starts, so the port is known, and a failure can be
        // thrown from the constructor.
        _port = _server.bind_to_any_port(kHost);
        if (_port < 0) {
            throw std::runtime_error("The loopback server found no free port");
        }
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // A server that is told to stop before it runs would run for ever.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() {
        // Must be set for endless bodies to finish. Otherwise a hanging one would keep its server
        // thread busy, and joining `_thread` would never end.
        _stopping = true;
        _server.stop();
    }

    int Port() const { return _port; }

    std::vector<engine::HttpRequest> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const engine::HttpRequest received{
            .method = request.method,
            .url = request.target,
            .headers = {request.headers.begin(), request.headers.end()},
            .body = request.body.empty() ? std::nullopt : std::optional(request.body)};
        {
            // The lock covers only the list and not the handler, so a slow handler doesn't block
            // `Requests`. Recording first means that a client with a reply in hand finds its
            // request listed.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(received);
        }
        const Reply reply = _handler(received);
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.misbehaviour == Misbehaviour::None) {
            response.set_content(reply.body, "application/json");
            return;
        }
        // A chunked body announces no length, so the client can't tell how much is to come. The
        // provider is called again until it returns false, after `Serve` has returned, which is
        // why it copies the misbehaviour out of the local `reply`. The reply's own body is not
        // sent.
        response.set_chunked_content_provider(
            "application/json",
            [this, how = reply.misbehaviour](std::size_t /*offset*/, httplib::DataSink& sink) {
                return !_stopping && Misbehave(how, sink);
            });
    }

    /// One step of a body that never ends. Answers whether the connection stays open.
    static bool Misbehave(Misbehaviour how, httplib::DataSink& sink) {
        if (how == Misbehaviour::Flood) {
            const std::string chunk(kFloodChunk, ' ');
            return sink.write(chunk.data(), chunk.size());
        }
        std::this_thread::sleep_for(kPause);
        // `Hang` sends nothing and stays open, `Trickle` sends one space per pause until a write
        // fails, and `BreakOff` gives up at its first step, after the headers.
        return how == Misbehaviour::Hang || (how == Misbehaviour::Trickle && sink.write(" ", 1));
    }

    Handler _handler;
    mutable std::mutex _mutex;
    std::vector<engine::HttpRequest> _requests;
    std::atomic<bool> _stopping = false;
    httplib::Server _server;
    int _port = 0;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server and the list it uses still exist.
    std::jthread _thread;
};

LoopbackServer::LoopbackServer(Handler handler) : _listener(std::make_unique<Listener>(std::move(handler))) {}

LoopbackServer::LoopbackServer(Reply reply)
    : LoopbackServer([reply = std::move(reply)](const engine::HttpRequest&) { return reply; }) {}

// Defined here because deleting the `Listener` needs its full definition, which the header lacks.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url() const {
    return fmt::format("http://{}:{}", kHost, _listener->Port());
}

std::vector<engine::HttpRequest> LoopbackServer::Requests() const {
    return _listener->Requests();
}

} // namespace support
