/*
 * Builds labelled text fields on a simulated iOS phone, then checks the geometry that each look
 * gives them and how the native field follows its group. The later tests touch a field, let
 * simulated time pass and read how far the page or the field has risen.
 */
#include "shell/labeled_field.h"

#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LabeledFieldTest : public testing::Test {
protected:
    // The middle of a field lies ten below its top, so `y` is the middle in the page's own
    // coordinates.
    LabeledField& addFieldAt(double y) {
        return newTextField(page, phone.platform(), {.top = y - 10});
    }

    void touch(const LabeledField& field) { phone.tap(phone.placeOf(field.textField())); }

    Phone phone{{.screen = {.size = {400, 800}}, .device = {.os = Os::Ios}}};
    // Initialised from `phone`, so it has to be declared after it.
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
};

TEST_F(LabeledFieldTest, TheLookDecidesWhereTheLabelStands) {
    const struct {
        Theme theme;
        double labelY;
        double labelSpace;
    } cases[] = {{Theme::AndroidLook, 135, 0}, {Theme::Ios7Look, 110, 20}};
    for (const auto& [theme, labelY, labelSpace] : cases) {
        phone.stage().setTheme(theme);
        const LabeledField::Options options{.left = 50, .top = 100, .width = 200, .label = "A"};
        const auto& field = newTextField(page, phone.platform(), options);
        const Text& label = *phone.findText("A");
        EXPECT_NEAR(label.style().size, 13.4, 1e-9);
        EXPECT_NEAR(label.stageBounds().x, 61.6, 1e-9);
        EXPECT_NEAR(label.stageBounds().center().y, labelY, 1e-9);

        const Rect native = field.textField().stageBounds();
        // A label inside the field takes 20 from the width and moves the centre by 20, so the left
        // edge goes from 53.3 to 83.3.
        EXPECT_NEAR(native.center().x, 150 + labelSpace, 1e-9);
        EXPECT_NEAR(native.width, 193.4 - labelSpace, 1e-9);
        EXPECT_EQ(native.height, 12);
    }
}

TEST_F(LabeledFieldTest, TheNativeFieldGoesWhereTheGroupGoes) {
    std::vector<std::string> typed;
    auto& field = newTextField(page, phone.platform(), {.listener = [&](const InputEvent& event) {
                                   // Other phases reach the listener too and would add extra texts
                                   // to the list.
                                   if (event.phase == InputEvent::Phase::Editing)
                                       typed.push_back(event.target->text());
                               }});
    field.setPosition({200, 300});
    phone.tap({200, 300});
    phone.type("ab");
    EXPECT_THAT(typed, ElementsAre("a", "ab"));

    field.setVisible(false);
    EXPECT_THAT(phone.findAll<TextField>(), IsEmpty());
    field.setVisible(true);
    EXPECT_THAT(phone.findAll<TextField>(), ElementsAre(&field.textField()));
    field.remove();
    EXPECT_THAT(phone.findAll<TextField>(), IsEmpty());
}

TEST_F(LabeledFieldTest, ALowFieldLiftsItsGroupWhileItIsEdited) {
    page.setY(10);
    const auto& high = addFieldAt(100);
    const auto& low = addFieldAt(600);
    auto& lowest = addFieldAt(700);

    touch(high);
    phone.settle();
    EXPECT_EQ(page.y(), 10);

    // The page itself moves: 600 has to land on 200, so its y becomes -400, and -500 for the field
    // at 700. as_const gives both pointers one type, which the braced list needs.
    for (const LabeledField* field : {&low, &std::as_const(lowest)}) {
        touch(*field);
        phone.advance(500ms);
        EXPECT_EQ(phone.placeOf(field->textField()).y, 200);
    }
    phone.typeKeys("Return");
    phone.advance(500ms);
    EXPECT_EQ(page.y(), 10);

    phone.platform().views.dismissKeyboard();
    touch(lowest);
    phone.advance(200ms);
    // Removal comes in the middle of the lift, and the page must still return to 10.
    lowest.remove();
    phone.settle();
    EXPECT_EQ(page.y(), 10);
}

// Directly on a layer the field moves itself, since lifting the layer would carry everything else
// on it along.
TEST_F(LabeledFieldTest, AFieldOnTheStageRisesAlone) {
    Group& layer = phone.stage().layer(Layer::Floating);
    const LabeledField::Options options{.top = 600};
    const auto& field = newTextField(layer, phone.platform(), options);
    touch(field);
    phone.settle();
    EXPECT_EQ(field.y(), 200);
    EXPECT_EQ(layer.y(), 0);
}

}  // namespace
}  // namespace drawpulse
