/*
 * Builds a phone out of plain child objects and checks which screens are active after a call and
 * what a correct code logs. The fixture makes a new phone for each test and fills in the manager's
 * references. The tests then call the manager directly and read the outcome from the active
 * children, the input field and the trace.
 */
#include "gameplay/cheats/phone_call_cheats_manager.h"

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

using Manager = PhoneCallCheatsManager;

class SixScreenPhone : public testing::Test {
protected:
    void SetUp() override {
        Instantiate({"Phone", [this](SceneObject& object) {
                         phone = object.AddComponent<Manager>();
                         phone->MainScreen = object.AddChild("Main");
                         phone->ButtonsScreen = object.AddChild("Buttons");
                         phone->ContactsScreen = object.AddChild("Contacts");
                         phone->CheatsScreeen = object.AddChild("Cheats");
                         phone->EmailScreen = object.AddChild("Email");
                         phone->CallingScreen = object.AddChild("Calling");
                         phone->ButtonInputField = phone->ButtonsScreen->AddComponent<TextInput>();
                     }});
    }

    // Names come in child order, not in the order of opening, so Contacts stands before Cheats
    // when both are active.
    std::string Shown() const {
        std::string names;
        for (int i = 0; i < phone->Object().ChildCount(); ++i) {
            if (phone->Object().Child(i).IsActive()) names += phone->Object().Child(i).name;
        }
        return names;
    }

    TestEngine test;
    Ref<Manager> phone;
};

TEST_F(SixScreenPhone, ShowsOneScreenAtATimeButKeepsTheContactsUnderTheCheats) {
    EXPECT_EQ(Shown(), "Main");
    // The steps share one phone, so a row depends on those before it: the cheats opened from the
    // main screen stand alone, but opened from the contacts they leave those active too.
    const std::pair<void (Manager::*)(), const char*> steps[] = {
        {&Manager::OpenCheatsPanel, "Cheats"},         {&Manager::OpenContactsPanel, "Contacts"},
        {&Manager::OpenCheatsPanel, "ContactsCheats"}, {&Manager::OpenEmailPanel, "Email"},
        {&Manager::PerformWrongTask, "Buttons"},       {&Manager::OpenCallingPanel, "Calling"},
    };
    for (const auto& [open, shown] : steps) {
        (*phone.*open)();
        EXPECT_EQ(Shown(), shown);
    }

    // The first removal comes before a digit is typed and must be harmless; the second takes 47 to
    // 4.
    phone->RemoveDigitButtonField();
    phone->PressDigitButton("47");
    phone->RemoveDigitButtonField();
    EXPECT_EQ(phone->ButtonInputField->text, "4");
}

TEST_F(SixScreenPhone, ACorrectCodeLogsByVehicleType) {
    using Type = Manager::SpawnVehicleType;
    const struct {
        Type type;
        bool holding;
        Lines logged;
    } cases[] = {
        {Type::none, true, {"log AdCounter_5"}},
        {Type::Goat, false, {"log CorrectCode3", "log AdCounter_5"}},
        {Type::SUV, true, {"log CorrectCode7", "log AdCounter_5", "log AdCounter_5"}},
        {Type::Helicopter, true, {"log index 2", "log CorrectCode8", "log AdCounter_5", "log AdCounter_5"}},
        {Type::Bike, false, {"log CorrectCode9", "log AdCounter_5"}},
    };
    // Set once for all rows, so the 5 expected in each also shows that a correct code leaves
    // AdCounter as it was.
    phone->index = 2;
    phone->AdCounter = 5;
    for (const auto& each : cases) {
        phone->OpenMainPanel();
        phone->vehicleType = each.type;
        // DD matters here as set or null, so the phone's own object will do. When set, it adds a
        // second counter line for SUV and Helicopter, but not for none.
        phone->DD = each.holding ? &phone->Object() : nullptr;
        test.trace.lines.clear();
        phone->PerformCorrectTask();
        EXPECT_EQ(test.trace.lines, each.logged);
        EXPECT_EQ(Shown(), each.type == Type::none ? "Main" : "Buttons");
    }
}

}  // namespace
}  // namespace halvex
