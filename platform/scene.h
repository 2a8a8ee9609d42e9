#pragma once

#include <any>
#include <string>

#include "platform/display/group.h"
#include "platform/display/transition.h"

namespace drawpulse {

/// `Will` comes before a scene's transition, `Did` after it.
enum class Phase { Will, Did };

/// A page or an overlay. Its constructor loads and builds it, and it is destroyed after the event
/// that removes it.
class Scene {
public:
    /// What the scene manager gives a scene that it loads.
    struct Setup {
        std::string name;
        Group& view;
        std::any params;
        Ref<Scene> parent;
    };

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    const std::string& name() const { return name_; }
    Group& view() const { return view_; }

    /// Ends when the scene is removed.
    Lifetime lifetime() const { return view_.lifetime(); }
    /// Ends when the scene next begins to hide.
    Lifetime whileShown() const { return shown_.lifetime(); }

protected:
    explicit Scene(const Setup& setup)
        : name_(setup.name), view_(setup.view), params_(setup.params), parent_(setup.parent) {}

    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}

    /// The params of the latest entry; an empty record when those were of another kind.
    template <class Params>
    Params params() const {
        const auto* params = std::any_cast<Params>(&params_);
        return params ? *params : Params{};
    }

    /// The page beneath an overlay, when it is a `Page`.
    template <class Page>
    Page* parent() const {
        return dynamic_cast<Page*>(parent_.get());
    }

private:
    friend class Scenes;

    enum class State { Hidden, Entering, Shown, Leaving };

    std::string name_;
    Group& view_;
    std::any params_;
    Ref<Scene> parent_;
    State state_ = State::Hidden;
    Transition motion_;
    LifetimeOwner shown_;
};

}  // namespace drawpulse
