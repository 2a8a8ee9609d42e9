#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/scene.h"

namespace drawpulse {

enum class Effect { None, Fade, CrossFade, SlideLeft, SlideRight };

/// How a scene is entered. Without an effect the change is made at once, whatever the time.
struct SceneOptions {
    Effect effect = Effect::None;
    Duration time{0};
    /// Whether an overlay keeps touches from the page beneath it.
    bool isModal = false;
    std::any params;
};

/// The scene manager: one current page, the hidden pages that were not removed, and one overlay.
/// A page or an overlay asked for from inside a change is entered once that change is made.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const Scene::Setup&)>;

    explicit Scenes(Stage& stage) : stage_(stage) {}
    ~Scenes();

    void add(const std::string& name, Factory factory);
    /// The scene's constructor gets its setup, then `args`; wrap references in `std::ref`.
    template <class T, class... Args>
    void add(const std::string& name, Args... args) {
        add(name,
            [args...](const Scene::Setup& setup) { return std::make_unique<T>(setup, args...); });
    }
    std::vector<std::string> names() const;

    /// Closes the overlay and shows the page: a hidden one as it was, the current one built
    /// afresh. An unknown name changes nothing.
    void goTo(const std::string& name, const SceneOptions& options = {});
    /// Takes the place of any other overlay. The one that is already up stays as it is.
    void showOverlay(const std::string& name, const SceneOptions& options = {});
    /// Hides the overlay and then removes it.
    void hideOverlay(Effect effect = Effect::None, Duration time = 0ms);

    /// Removes the page or overlay of that name, hiding it first if need be. None is no fault.
    void remove(const std::string& name);
    void removeHidden();
    /// Destroys every scene without a word to it, for the end of the app.
    void clear();

    /// Empty when there is none.
    std::string currentPage() const { return current_ ? current_->name() : ""; }
    std::string currentOverlay() const { return overlay_ ? overlay_->name() : ""; }
    bool isLoaded(const std::string& page) const { return pages_.contains(page); }

    /// The opacity to which a fade takes the outgoing scene, and from which it brings the next.
    void setFadeOpacity(double opacity) { fadeOpacity_ = opacity; }
    /// Has a line written for every scene that is loaded or removed, until `clear`.
    void onDiagnostic(std::function<void(const std::string&)> print) {
        diagnostic_ = std::move(print);
    }

private:
    struct Pose {
        double x = 0;
        double alpha = 1;
    };

    void inTurn(std::function<void()> change);
    void changePage(const std::string& name, const SceneOptions& options);
    void changeOverlay(const std::string& name, const SceneOptions& options);
    std::unique_ptr<Scene> load(const std::string& name, Layer layer, const std::any& params);
    void discard(std::unique_ptr<Scene> scene);
    void report(const std::string& step) const;

    Pose poseBeforeEntering(Effect effect) const;
    void enter(Scene& scene, const SceneOptions& options);
    void leave(Scene& scene, Effect effect, Duration time, const std::function<void()>& done);
    static void beginShow(Scene& scene);
    static void endShow(Scene& scene);
    static void beginHide(Scene& scene);
    static void endHide(Scene& scene);

    Stage& stage_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> pages_;
    Ref<Scene> current_;
    std::unique_ptr<Scene> overlay_;
    std::map<Scene*, std::unique_ptr<Scene>> leavingOverlays_;
    std::deque<std::function<void()>> changes_;
    double fadeOpacity_ = 0;
    std::function<void(const std::string&)> diagnostic_;
};

}  // namespace drawpulse
