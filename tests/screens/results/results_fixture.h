#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/widgets/list_view.h"
#include "shell/params.h"
#include "shell/scene_names.h"
#include "tests/support/app_driver.h"

namespace drawpulse {

/// The app without ads on a screen of 320 by 568, on the home page of Maryland.
class ResultsFixture : public testing::Test {
protected:
    ResultsFixture() {
        phone.config.adsOn = false;
        phone.startAtHome();
    }

    /// A story of one item, with room for a tap below it.
    static Json storyWith(const std::string& type, const std::string& content,
                          const Json& info = nullptr) {
        return {{"1", {{"type", type}, {"content", content}}},
                {"2", {{"type", "space"}}},
                {"info", info}};
    }

    /// A row for each text.
    static std::string documentOf(const std::vector<std::string>& texts) {
        Json stories = Json::array();
        for (const std::string& text : texts) stories.push_back(storyWith("text", text));
        return stories.dump();
    }

    /// Enters the page afresh for the game "G7", with nothing cached and no request on record.
    void enter(const std::string& page) {
        Files& files = phone.platform().files;
        for (const Files::Entry& entry : files.list(Folder::Caches)) {
            files.remove(entry.name, Folder::Caches);
        }
        reenter(page);
    }

    /// The same, but the caches stay.
    void reenter(const std::string& page) {
        network.clear();
        phone.app().goToFresh(
            page,
            pageChange({.gameID = "G7", .gameName = "Lucky Seven", .feedName = page + "G7.rss"}));
        phone.frame();
    }

    void enterWith(const std::string& page, const std::string& document) {
        enter(page);
        network.finish("", document);
    }

    /// The frontmost.
    ListView& list() const { return *phone.findAll<ListView>().back(); }

    /// The texts in view in the list's rows.
    std::vector<std::string> rowTexts() const {
        const Node* content = &list().content();
        std::vector<std::string> texts;
        for (const Text* text : phone.findAll<Text>()) {
            const Node* node = text;
            while (node && node != content) node = node->parent();
            if (node) texts.push_back(text->text());
        }
        return texts;
    }

    /// The requests since the page was entered, without the service's own address.
    std::vector<std::string> requests() const {
        std::vector<std::string> requests;
        for (const SentRequest& request : network.requests()) {
            requests.push_back(request.address.substr(request.origin.size()));
        }
        return requests;
    }

    bool showsAlert() const { return phone.shows("TessaplexSDK"); }

    void dismissAlert() {
        phone.settle();
        phone.tap("OK");
        phone.settle();
    }

    MyApp& myApp() { return phone.app().myApp; }
    /// Those of the latest change of page through the gate.
    Params gatedParams() { return std::any_cast<Params>(myApp().sceneOptions.params); }

    AppDriver phone{{.screen = {.size = {320, 568}}}};
    FakeNetwork& network = phone.network();
};

}  // namespace drawpulse
