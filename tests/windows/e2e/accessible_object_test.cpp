// The back end's accessible objects, in this process: here a test can hold
// an object past its window and its control, which no client can arrange
// from outside the program before it ends. A screen reader does it whenever
// a window closes under it.

#include <gtest/gtest.h>

#include <memory>

#include "tests/windows/e2e/msaa_client.h"
#include "toolkit/core/controls.h"
#include "toolkit/win32/accessible_object.h"

namespace e2e {
namespace {

TEST(AccessibleObjectTest, AnObjectHeldPastItsWindowIsCutOff) {
  ComThread com;
  HWND window = CreateWindowExW(0, L"BUTTON", L"Stay on top", WS_POPUP | BS_CHECKBOX, 0, 0, 80, 20,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  auto checkBox = std::make_unique<tk::TCheckBox>();
  auto slot = std::make_unique<tk::win32::AccessibleSlot>();
  // As the window answers WM_GETOBJECT for its client area.
  const LRESULT answer = slot->Answer(0, static_cast<LPARAM>(OBJID_CLIENT), [&] {
    return tk::win32::MakeControlObject(window, *checkBox, -1);
  });
  IAccessible* held = nullptr;
  ASSERT_EQ(ObjectFromLresult(answer, kIAccessible, 0, reinterpret_cast<void**>(&held)), S_OK);
  const Accessible object(std::shared_ptr<IAccessible>(held, [](IAccessible* o) { o->Release(); }),
                          CHILDID_SELF);
  EXPECT_EQ(object.Role(), ROLE_SYSTEM_CHECKBUTTON);
  EXPECT_EQ(object.DefaultAction(), L"Check");
  EXPECT_EQ(object.Window(), window);

  slot.reset();
  checkBox.reset();
  DestroyWindow(window);

  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  VARIANT role{};
  HWND found = nullptr;
  EXPECT_EQ(held->get_accName(self, &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(held->get_accRole(self, &role), RPC_E_DISCONNECTED);
  EXPECT_EQ(held->get_accDefaultAction(self, &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(held->accDoDefaultAction(self), RPC_E_DISCONNECTED);
  EXPECT_EQ(WindowFromAccessibleObject(held, &found), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace e2e
