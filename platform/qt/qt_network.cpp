#include "platform/qt/qt_network.h"

#include <QThread>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/gate.h"
#include "platform/qt/module.h"
#include "platform/qt/network/network_worker.h"
#include "platform/url.h"

namespace drawpulse {
namespace {

using Body = std::optional<std::string>;

/// The network's module. Once loaded, it stays.
struct NetworkModule {
    decltype(&drawpulseDownload) download = nullptr;
    decltype(&drawpulseKnock) knock = nullptr;
};

/// Both of its functions are null when the module cannot be loaded.
const NetworkModule& networkModule() {
    static const NetworkModule module = [] {
        const auto [download, knock] =
            loadModule<decltype(drawpulseDownload), decltype(drawpulseKnock)>(
                "drawpulse_network", "drawpulseDownload", "drawpulseKnock");
        return NetworkModule{.download = download, .knock = knock};
    }();
    return module;
}

/// Works on a thread of its own, where loading the network's libraries, TLS and the certificates
/// holds up no frame. The thread loads the libraries once it may; what is asked before waits.
class QtNetwork : public Network {
public:
    QtNetwork(const std::string& service, const NetworkLimits& limits, bool loadsAtOnce)
        : service_(parseUrl(service).value_or(Url{})), limits_(limits), worker_(new QObject) {
        worker_->moveToThread(&thread_);
        if (loadsAtOnce) QObject::connect(&thread_, &QThread::started, worker_, [this] { load(); });
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }

    ~QtNetwork() override {
        thread_.quit();
        thread_.wait();
    }

    void allowLoading() {
        QMetaObject::invokeMethod(worker_, [this] { load(); });
    }

    void get(const std::string& address, Completion done) override {
        onWorker([this, address, answer = relayed(std::move(done))](const NetworkModule& module) {
            if (!module.download || !gatePort_) return answer(std::nullopt);
            module.download(*worker_, *gatePort_, address, service_, limits_, answer);
        });
    }

    void probe(const std::string& host, int port, std::function<void(bool)> done) override {
        auto answer =
            relayed([done = std::move(done)](const Body& open) { done(open.has_value()); });
        onWorker([this, host, port, answer = std::move(answer)](const NetworkModule& module) {
            if (!module.knock || !gatePort_) return answer(std::nullopt);
            module.knock(*worker_, *gatePort_, host, port, limits_.probe,
                         [answer](bool open) { answer(open ? Body("") : std::nullopt); });
        });
    }

private:
    /// Keeps `done`, and all that it holds, on this thread. The worker gets a stand-in, of whose
    /// calls only the first counts.
    Completion relayed(Completion done) {
        waiting_.emplace(++lastTicket_, std::move(done));
        return [this, ticket = lastTicket_](Body body) {
            QMetaObject::invokeMethod(&home_, [this, ticket, body = std::move(body)]() mutable {
                if (const auto entry = waiting_.extract(ticket)) entry.mapped()(std::move(body));
            });
        };
    }

    using Work = std::function<void(const NetworkModule&)>;

    /// On the worker's thread, as are `loaded_`, `held_` and the gate.
    void load() {
        if (loaded_) return;
        loaded_ = true;
        gate_ = std::make_unique<Gate>(service_);
        gatePort_ = gate_->port();
        const NetworkModule& module = networkModule();
        for (const Work& work : std::exchange(held_, {})) work(module);
    }

    void onWorker(Work work) {
        QMetaObject::invokeMethod(worker_, [this, work = std::move(work)] {
            if (loaded_) return work(networkModule());
            held_.push_back(work);
        });
    }

    const Url service_;
    const NetworkLimits limits_;
    bool loaded_ = false;
    /// Every download goes through it. It ends after the thread, whose work it serves.
    std::unique_ptr<Gate> gate_;
    std::optional<int> gatePort_;
    std::vector<Work> held_;
    std::map<std::uint64_t, Completion> waiting_;
    std::uint64_t lastTicket_ = 0;
    QObject home_;
    QThread thread_;
    /// Belongs to the thread, and ends with it, with the module's objects that it holds.
    QObject* worker_;
};

}  // namespace

std::unique_ptr<Network> makeQtNetwork(const std::string& service, const NetworkLimits& limits) {
    return std::make_unique<QtNetwork>(service, limits, true);
}

bool loadQtNetworkLibraries() {
    return networkModule().download != nullptr;
}

DeferredNetwork makeDeferredQtNetwork(const std::string& service, const NetworkLimits& limits) {
    auto network = std::make_unique<QtNetwork>(service, limits, false);
    const auto allow = [&network = *network] { network.allowLoading(); };
    return {std::move(network), allow};
}

}  // namespace drawpulse
