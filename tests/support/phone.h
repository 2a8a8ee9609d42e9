#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "tests/support/fake_network.h"
#include "tests/support/phone_views.h"
#include "tests/support/service_port.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/watched_ads.h"

namespace drawpulse {

/// The real platform without a window, used as a person would use it, on a clock that moves only
/// when told to. It needs a `Headless`. What cannot be done throws `std::runtime_error`.
class Phone {
public:
    struct Options {
        Screen screen;
        Device device;
        /// Used in place of the fake one.
        Network* network = nullptr;
        /// In place of `RecordingWebView`s.
        bool realWebViews = false;
        /// The results service's address as the host is given it: of this machine, real web
        /// views reach it alone.
        std::string service = serviceAddress();
    };

    static constexpr std::time_t kFirstWallTime = 1'798'131'600;
    static constexpr Duration kFrameTime = 16ms;

    Phone() : Phone(Options{}) {}
    explicit Phone(const Options& options);
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    Platform& platform() { return *platform_; }
    Stage& stage() const { return platform_->stage; }
    FakeNetwork& network() { return network_; }
    WatchedAds& ads() { return ads_; }
    const FolderPaths& folders() const { return folders_; }
    /// Makes a new platform, with the same folders and wall time, and forgets what was recorded.
    void reboot();

    // Time.

    /// Lets what is due happen, without any time passing.
    void frame();
    /// Passes exactly this time: frame by frame while something animates, else from timer to timer.
    void advance(Duration time);
    /// Advances until nothing animates.
    void settle();
    /// Waits for the web engine, which works in real time. Gives up only after far longer than it
    /// ever needs.
    bool eventually(const std::function<bool()>& holds);
    std::time_t wallTime() const;
    void setWallTime(std::time_t time) { wallTimeAtBoot_ += time - wallTime(); }

    // Input. A frame follows each step; only `drag` and `fling` take time.

    void press(Point at);
    void moveTo(Point at);
    void release();
    void tap(Point at);
    void tap(std::string_view text) { tap(placeOf(text)); }
    void tapImage(std::string_view file) { tap(placeOfImage(file)); }
    /// Rests before it lets go.
    void drag(Point from, Point to);
    /// Lets go while it moves.
    void fling(Point from, Point to);
    void wheel(Point at, double distance);
    /// Presses the key and lets it go. Tells whether the release was taken. As in the window, a
    /// text field that has the focus gets the keys in the app's place.
    bool key(const std::string& name);
    bool key(const std::string& name, KeyEvent::Phase phase);
    /// Presses the key of each character.
    void type(const std::string& text);
    /// Presses up to four keys by their names, such as "Home, Shift+End, Ctrl+C, Return".
    void typeKeys(const std::string& keys);
    /// Gives the text as the input method does at the end of a composition.
    void commit(const std::string& text);
    void resume();
    void resize(Size size);

    // What is in view: visible, not fully transparent, and at least partly inside its clips and
    // the screen. It may be covered. Lists run from back to front.

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (const Sighting& sighting : inView()) {
            if (auto* node = dynamic_cast<T*>(sighting.node)) found.push_back(node);
        }
        return found;
    }
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const { return findText(text) != nullptr; }
    /// The frontmost, or null.
    Text* findText(std::string_view text) const;
    Image* findImage(std::string_view file) const;
    /// The middle of the part that is in view.
    Point placeOf(const Node& node) const;
    Point placeOf(std::string_view text) const;
    Point placeOfImage(std::string_view file) const;

    // Pixels.

    /// Paints the stage if it asks for that, as the window does. Tells whether it did.
    bool paint();
    Color colorAt(Point at) const;
    /// Waits for a real web view to paint the colour there.
    bool comesToShow(Color color, Point at);
    /// Writes a PNG file.
    void screenshot(const std::filesystem::path& file) const;

    // What has left the app.

    const std::vector<std::string>& console() const { return console_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& webRequests() const { return views_.webRequests(); }

private:
    struct Sighting {
        Node* node;
        Rect part;
    };

    static void gather(const Group& group, Rect window, std::vector<Sighting>& sightings);
    std::vector<Sighting> inView() const;
    [[noreturn]] void failToFind(std::string_view what) const;

    void boot();
    void runFrame(Duration time);
    void touch(TouchPhase phase, Point at);
    bool send(QKeyEvent&& event);
    void stroke(Point from, Point to, int frames);

    Options options_;
    TemporaryFolder dataFolder_;
    FolderPaths folders_;
    std::unique_ptr<Graphics> graphics_;
    FakeNetwork network_;
    WatchedAds ads_;
    PhoneViews views_;
    std::time_t wallTimeAtBoot_ = kFirstWallTime;
    Point finger_;
    std::vector<std::string> console_;
    std::vector<std::string> openedUrls_;
    std::optional<Platform> platform_;
    std::optional<Desktop> desktop_;
};

/// Whether no component differs by more than painting rounds.
bool looksLike(Color one, Color other);

}  // namespace drawpulse
