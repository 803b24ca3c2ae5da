#pragma once
// A scene component that sends GET, POST and PATCH requests, one routine per
// request, and hands each finished request to the caller's callback on the
// main loop. There is no status check, time-out or retry here: success, an
// HTTP error and a network failure all reach the callback, which reads the
// request's result, code, error and body. The callback owns the request it
// is given. When the component goes away first, its requests are aborted and
// their callbacks never run.

#include <functional>
#include <memory>
#include <string>

#include "engine/net/MultipartForm.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace Quorlin::Http {

class HttpRequestCore : public engine::Component {
    ENGINE_COMPONENT("Quorlin.Http.HttpRequestCore")
public:
    using Callback = std::function<void(std::shared_ptr<engine::WebRequest>)>;
    // Key and value pairs, sent in this order.
    using QueryParameters = engine::TextFields;

    // The first active one in the loaded scenes, kept until it is destroyed;
    // none when no scene has one.
    static HttpRequestCore* Instance();

    void HTTPGET(const std::string& url, Callback callback);
    void HTTPGET(const std::string& url, const QueryParameters& parameters, Callback callback);
    void HTTPPOST(const std::string& url, const engine::WebForm& form, Callback callback);
    void HTTPPOST(const std::string& url, const engine::MultipartForm& sections, Callback callback);
    // Built as the POST and sent with the method PATCH.
    void HTTPPATCH(const std::string& url, const engine::WebForm& form, Callback callback);
    void HTTPPATCH(const std::string& url, const engine::MultipartForm& sections,
                   Callback callback);

    // "" for no parameters, else "?k=v&k2=v2" with keys and values percent-encoded.
    static std::string ProcessParameters(const QueryParameters& parameters);

private:
    using Registration = engine::SceneInstance<HttpRequestCore, engine::Wins::Last>;
    void Send(std::shared_ptr<engine::WebRequest> request, Callback callback);
    engine::Routine SendRoutine(std::shared_ptr<engine::WebRequest> request, Callback callback);
};

}  // namespace Quorlin::Http
