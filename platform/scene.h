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

        /// An empty record when the params are of another kind.
        template <class Params>
        Params paramsAs() const {
            const auto* given = std::any_cast<Params>(&params);
            return given ? *given : Params{};
        }
    };

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    const std::string& name() const { return setup_.name; }
    Group& view() const { return setup_.view; }

    /// Ends when the scene is removed.
    Lifetime lifetime() const { return view().lifetime(); }
    /// Ends when the scene next begins to hide.
    Lifetime whileShown() const { return shown_.lifetime(); }

protected:
    explicit Scene(Setup setup) : setup_(std::move(setup)) {}

    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}

    /// The params of the latest entry.
    template <class Params>
    Params params() const {
        return setup_.paramsAs<Params>();
    }

    /// The page beneath an overlay, when it is a `Page`.
    template <class Page>
    Page* parent() const {
        return dynamic_cast<Page*>(setup_.parent.get());
    }

private:
    friend class Scenes;

    enum class State { Hidden, Entering, Shown, Leaving };

    Setup setup_;
    State state_ = State::Hidden;
    Transition motion_;
    LifetimeOwner shown_;
};

}  // namespace drawpulse
