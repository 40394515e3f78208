/*
 * Checks the registry that makes screens by form name. A registered factory's form comes back and
 * the application finds it by that name. A name with no entry, a null factory, or a factory whose
 * form constructor throws platform::Failure each give nullptr.
 */
#include "services/Screens.h"

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Guard.h"

namespace {

using platform::App;

class Plain : public platform::Form {
 public:
  Plain() : platform::Form("frmplain") {}
};

class Broken : public platform::Form {
 public:
  Broken() : platform::Form("frmbroken") { throw platform::Failure("no movie"); }
};

TEST(Screens, AScreenIsMadeByItsFormName) {
  // Resets the application first, so FindForm sees only the form this test creates.
  App().Reset();
  services::RegisterScreen("frmplain",
                           [] { return static_cast<platform::Form*>(App().Create<Plain>()); });
  platform::Form* form = services::CreateScreen("frmplain");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "frmplain");
  EXPECT_EQ(App().FindForm("frmplain"), form);
}

TEST(Screens, AnUnknownOrFailingScreenGivesNothing) {
  App().Reset();
  services::RegisterScreen("frmbroken",
                           [] { return static_cast<platform::Form*>(App().Create<Broken>()); });
  // A name registered with a null factory counts as unknown.
  services::RegisterScreen("frmcoming", nullptr);
  EXPECT_EQ(services::CreateScreen("frmbroken"), nullptr);
  EXPECT_EQ(services::CreateScreen("frmcoming"), nullptr);
  EXPECT_EQ(services::CreateScreen("frmnowhere"), nullptr);
}

}  // namespace
