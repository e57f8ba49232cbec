#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http_client.h"

namespace support {

/// A real HTTP server on a free port of this machine.
class LoopbackServer {
public:
    /// What the server does in place of a proper answer.
    enum class Misbehaviour { None, Hang, BreakOff, Trickle, Flood };

    struct Reply {
        int status = 200;
        std::string body;
        engine::HttpHeaders headers;
        Misbehaviour misbehaviour = Misbehaviour::None;
    };

    /// Runs on the server's threads. The request's `url` is the path and the query.
    using Handler = std::function<Reply(const engine::HttpRequest&)>;

    explicit LoopbackServer(Handler handler);

    /// Gives every request the same reply.
    explicit LoopbackServer(Reply reply);

    ~LoopbackServer();

    /// The base address, with no slash at its end.
    std::string Url() const;

    /// The requests received so far, oldest first.
    std::vector<engine::HttpRequest> Requests() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace support
