/*
 * Takes scenes from loading to removal and keeps the changes between them in order. A request for
 * a page or an overlay joins a queue; its turn loads the scene where needed, begins to hide the
 * old one and show the new, and lets a transition or an immediate call finish each. The state of a
 * scene guards these steps, so one that comes twice or too late does nothing. Hiding an overlay
 * and removing a scene do not queue, but start at once.
 */
#include "platform/scenes.h"

#include <utility>

namespace drawpulse {
namespace {

bool takesTime(Effect effect, Duration time) {
    return effect != Effect::None && time > 0ms;
}

}  // namespace

Scenes::~Scenes() {
    clear();
}

void Scenes::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

void Scenes::goTo(const std::string& name, const SceneOptions& options) {
    // Captured by copy, since the change may run after the caller's name and options are gone.
    if (factories_.contains(name)) inTurn([=, this] { changePage(name, options); });
}

void Scenes::showOverlay(const std::string& name, const SceneOptions& options) {
    if (factories_.contains(name)) inTurn([=, this] { changeOverlay(name, options); });
}

void Scenes::hideOverlay(Effect effect, Duration time) {
    if (!overlay_) return;
    Scene& overlay = *overlay_;
    // The map owns the overlay while it leaves, keyed by address because another of the same name
    // may be up by then. `overlay_` is already empty when `hide` is called.
    leavingOverlays_[&overlay] = std::move(overlay_);
    stage_.layer(Layer::Pages).setInputEnabled(true);
    beginHide(overlay);
    leave(overlay, effect, time,
          [this, &overlay] { discard(std::move(leavingOverlays_.extract(&overlay).mapped())); });
}

void Scenes::remove(const std::string& name) {
    if (overlay_ && overlay_->name() == name) hideOverlay();
    if (auto page = pages_.extract(name)) discard(std::move(page.mapped()));
}

void Scenes::removeHidden() {
    // Names are gathered first, since `remove` erases from the map that this loop walks.
    std::vector<std::string> hidden;
    for (const auto& [name, page] : pages_) {
        if (page.get() != current_.get()) hidden.push_back(name);
    }
    for (const std::string& name : hidden) remove(name);
}

void Scenes::clear() {
    diagnostic_ = {};
    // Retired, so that a destructor finds the manager empty and not half emptied.
    stage_.retire(std::move(overlay_));
    for (auto& [key, scene] : std::exchange(leavingOverlays_, {})) stage_.retire(std::move(scene));
    for (auto& [name, scene] : std::exchange(pages_, {})) stage_.retire(std::move(scene));
    stage_.layer(Layer::Overlays).removeChildren();
    stage_.layer(Layer::Pages).removeChildren();
    stage_.destroyRetired();
}

void Scenes::inTurn(std::function<void()> change) {
    changes_.push_back(std::move(change));
    // The running change stays at the front until it returns, so a longer queue means that a
    // caller further up is already working through it and will reach this one.
    if (changes_.size() > 1) return;
    for (; !changes_.empty(); changes_.pop_front()) changes_.front()();
}

void Scenes::changePage(const std::string& name, const SceneOptions& options) {
    stage_.touches().interrupt();
    hideOverlay();

    const Ref<Scene> outgoing = current_;
    if (outgoing) beginHide(*outgoing);
    // Going to the current page removes it here, so that the lookup below finds none and loads a
    // new one.
    if (outgoing && outgoing->name() == name) remove(name);
    // A page that is still leaving finishes that first, and may remove itself when it does.
    if (pages_.contains(name)) endHide(*pages_.at(name));

    if (!pages_.contains(name)) pages_.emplace(name, load(name, Layer::Pages, options.params));
    Scene& incoming = *pages_.at(name);
    incoming.setup_.params = options.params;
    stage_.layer(Layer::Pages).bringToFront(incoming.view());
    // Set after `load`, so the new scene's constructor still sees the old page as current, and
    // before `show`, which sees the new one.
    current_ = incoming;

    beginShow(incoming);
    if (outgoing)
        leave(*outgoing, options.effect, options.time, [outgoing] { endHide(*outgoing); });
    enter(incoming, options);
}

void Scenes::changeOverlay(const std::string& name, const SceneOptions& options) {
    if (currentOverlay() == name) return;
    // Loaded first, so that it may see its forerunner off in a way of its own.
    std::unique_ptr<Scene> incoming = load(name, Layer::Overlays, options.params);
    hideOverlay();
    overlay_ = std::move(incoming);
    if (options.isModal) {
        stage_.touches().interrupt();
        // Has to follow `hideOverlay`, which turns the pages' input back on.
        stage_.layer(Layer::Pages).setInputEnabled(false);
    }

    Scene& overlay = *overlay_;
    beginShow(overlay);
    enter(overlay, options);
}

std::unique_ptr<Scene> Scenes::load(const std::string& name, Layer layer, const std::any& params) {
    report("loading " + name);
    return factories_.at(name)({.name = name,
                                .view = stage_.layer(layer).add<Group>(),
                                .params = params,
                                .parent = layer == Layer::Overlays ? current_ : Ref<Scene>()});
}

// Fits a scene in any state: a shown one gets both calls of `hide`, one that is leaving only
// `Did`, and a hidden one neither.
void Scenes::discard(std::unique_ptr<Scene> scene) {
    report("removing " + scene->name());
    beginHide(*scene);
    endHide(*scene);
    Group& view = scene->view();
    stage_.retire(std::move(scene));  // Ahead of its nodes, which its destructor may still use.
    view.remove();
}

void Scenes::report(const std::string& step) const {
    if (diagnostic_) diagnostic_("Scenes: " + step);
}

// One pose serves both directions. With `SlideLeft` on a stage 320 wide, the new scene goes from x
// 320 to 0 and the old one from 0 to -320, as `leave` flips the sign.
Scenes::Pose Scenes::poseBeforeEntering(Effect effect) const {
    switch (effect) {
        case Effect::Fade:
            return {.alpha = fadeOpacity_};
        case Effect::CrossFade:
            return {.alpha = 0};
        case Effect::SlideLeft:
            return {.x = stage_.width()};
        case Effect::SlideRight:
            return {.x = -stage_.width()};
        case Effect::None:
            break;
    }
    return {};
}

void Scenes::enter(Scene& scene, const SceneOptions& options) {
    // The scene's own `show` may already have had it hidden or removed.
    if (scene.state_ != Scene::State::Entering) return;
    const bool gradual = takesTime(options.effect, options.time);
    const Pose pose = gradual ? poseBeforeEntering(options.effect) : Pose{};
    // Set even without an effect, since a kept page may still stand where its last exit left it,
    // off to the side or faded.
    scene.view().setX(pose.x);
    scene.view().setAlpha(pose.alpha);
    if (!gradual) return endShow(scene);

    scene.motion_ = transition(
        scene.view(), {.time = options.time, .x = 0, .alpha = 1, .onComplete = [this, &scene] {
                           inTurn([&scene] { endShow(scene); });
                       }});
}

void Scenes::leave(Scene& scene, Effect effect, Duration time, const std::function<void()>& done) {
    if (!takesTime(effect, time)) return done();
    const Pose pose = poseBeforeEntering(effect);
    scene.motion_ = transition(
        scene.view(), {.time = time, .x = -pose.x, .alpha = pose.alpha, .onComplete = done});
}

void Scenes::beginShow(Scene& scene) {
    scene.state_ = Scene::State::Entering;
    if (scene.shown_.hasEnded()) scene.shown_.renew();
    scene.view().setVisible(true);
    scene.view().setInputEnabled(true);
    scene.show(Phase::Will);
}

void Scenes::endShow(Scene& scene) {
    if (scene.state_ != Scene::State::Entering) return;
    scene.state_ = Scene::State::Shown;
    scene.show(Phase::Did);
}

void Scenes::beginHide(Scene& scene) {
    if (scene.state_ != Scene::State::Entering && scene.state_ != Scene::State::Shown) return;
    scene.state_ = Scene::State::Leaving;
    // Stops an unfinished entrance, so `leave` has to start its own transition after this.
    scene.motion_.cancel();
    scene.shown_.end();
    scene.view().setInputEnabled(false);
    scene.hide(Phase::Will);
}

void Scenes::endHide(Scene& scene) {
    if (scene.state_ != Scene::State::Leaving) return;
    scene.state_ = Scene::State::Hidden;
    // A page asked for again while it leaves comes through here early, and its old transition
    // would otherwise go on moving the view.
    scene.motion_.cancel();
    scene.view().setVisible(false);
    scene.hide(Phase::Did);
}

}  // namespace drawpulse
